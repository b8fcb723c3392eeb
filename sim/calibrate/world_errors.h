#pragma once
// How far the world flies from recorded flights under given settings: each
// recording flown in the world once per setting, each run in a child process
// of its own (the plugin's state belongs to one run), as many at a time as
// there are processors.

#include "sim/calibrate/guesses.h"
#include "sim/flight/flight_reads.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct FitRecording {
    std::string name;
    FlightReads game;
    std::optional<std::string> configuration; // Volmira.ini as recorded
    std::string tornNote;                     // what a torn last block lost, if any
};

// Each recording runs at its own frame rate. For each settings, the root mean square of the
// position error over every recorded frame of every recording. A run that failed throws
// RunFailed naming the recording and the settings. `scratch` holds the runs' game folders while
// they run.
std::vector<double> worldErrors(const std::vector<FitRecording>& recordings,
                                const std::vector<Settings>& settings,
                                const std::filesystem::path& scratch);

// Each recording's own root mean square error under `settings`, in order.
std::vector<double> errorsByRecording(const std::vector<FitRecording>& recordings,
                                      const Settings& settings,
                                      const std::filesystem::path& scratch);

} // namespace sim
