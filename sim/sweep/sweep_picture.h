#pragma once

#include "sim/sweep/sweep_result.h"

#include <filesystem>
#include <string>
#include <vector>

namespace sim {

// sweep.svg: every run's track over the map in the colour of its verdict, with
// how many came to each verdict and each airstrip's count of landings.
void writeSweepPicture(const std::filesystem::path& file, const std::vector<SweepResult>& results,
                       const std::string& title);

} // namespace sim
