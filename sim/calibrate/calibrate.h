#pragma once
// volmira-sim calibrate: the values of the world's landing guesses that bring
// its tracks closest to recorded ones, over all given recordings together.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace sim {

// One of the recordings cannot be used: why, and which.
struct RefusedRecording : std::runtime_error {
    RefusedRecording(std::filesystem::path which, const std::string& why)
        : std::runtime_error(why), file(std::move(which)) {}
    std::filesystem::path file;
};

// Writes DIR/assumptions.json (loadable with --assumptions) and
// DIR/calibration.md, and prints the fitted values. Answers 0 when it ran.
// Throws RefusedRecording before anything is written.
int calibrateRecordings(const std::vector<std::filesystem::path>& files,
                        const std::filesystem::path& out);

} // namespace sim
