#pragma once

#include "sim/sweep/sweep_result.h"

#include <filesystem>
#include <string>
#include <vector>

namespace sim {

// sweep.svg: every run's track over the map in the colour of its verdict, its
// start and where it came down, with how many came to each verdict and each
// airstrip's count of landings; `landing` names the landing flown.
void writeSweepPicture(const std::filesystem::path& file, const std::vector<SweepResult>& results,
                       const std::string& title, const std::string& landing);

// Where a first contact met the ground, from its runway's landing end.
world::Vec3 whereItCameDown(const FirstContact& contact);

} // namespace sim
