#pragma once
// sensitivity.svg: a tornado chart, one bar a varied guess, sorted by how far
// it moves the landed share; two more panels show the median first-contact
// sink and the planes wrecked for the same settings.

#include "sim/sensitivity/study_outcome.h"

#include <filesystem>
#include <string>
#include <vector>

namespace sim {

// `outcomes` starts with the base setting's; `landing` names the landing flown.
void writeTornadoChart(const std::filesystem::path& file, const std::vector<StudyOutcome>& outcomes,
                       const std::string& title, const std::string& landing);

} // namespace sim
