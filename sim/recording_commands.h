#pragma once
// The command line of compare and calibrate: a recording (or several) held
// against the world. Each refuses a file it cannot use with exit status 2,
// naming the file and why, before anything is written.

#include <CLI/CLI.hpp>
#include <functional>

namespace sim {

struct RecordingCommands {
    std::function<bool()> chosen;
    std::function<int()> run; // once parsed
};

RecordingCommands addRecordingCommands(CLI::App& app);

} // namespace sim
