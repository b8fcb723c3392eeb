#pragma once
// volmira-sim calibrate: the values of the world's landing guesses that bring
// its tracks closest to recorded ones, over all given recordings together.

#include "sim/checks/exit_status.h"

#include <filesystem>
#include <vector>

namespace sim {

// Writes DIR/assumptions.json (loadable with --assumptions) and
// DIR/calibration.md, and prints the fitted values. Answers done when it ran.
// Throws InputError naming the first recording it cannot use ("FILE:
// refused: why") before anything is written.
ExitStatus calibrateRecordings(const std::vector<std::filesystem::path>& files,
                               const std::filesystem::path& out);

} // namespace sim
