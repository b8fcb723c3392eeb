#pragma once
// volmira-sim calibrate: the values of the world's landing guesses that bring
// its tracks closest to recorded ones, over all given recordings together.

#include "sim/calibrate/guesses.h"
#include "sim/calibrate/world_errors.h"
#include "sim/checks/exit_status.h"

#include <filesystem>
#include <vector>

namespace sim {

// The recordings read and checked: throws InputError naming the first one it
// cannot use ("FILE: refused: why"). Writes nothing.
std::vector<FitRecording>
loadCalibrationRecordings(const std::vector<std::filesystem::path>& files);

// The two values a number guess is screened at, to tell whether it changes
// the error at all: a quarter of its range (by ratio) below its default and
// one above, within the range. A guess that matters on one side only is still
// found.
struct ScreeningValues {
    double below = 0.0;
    double above = 0.0;
};
ScreeningValues screeningValues(const NumberGuess& guess);

// Writes DIR/assumptions.json (loadable with --assumptions) and
// DIR/calibration.md into `out`, claimed, and prints the fitted values.
// Answers done when it ran.
ExitStatus calibrateRecordings(const std::vector<FitRecording>& recordings,
                               const std::filesystem::path& out);

} // namespace sim
