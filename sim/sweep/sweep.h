#pragma once
// volmira-sim sweep: many landings at every airstrip, side by side, and how
// they went.

#include "sim/assumptions/world_settings.h"
#include "sim/checks/exit_status.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sim {

struct SweepOptions {
    std::filesystem::path out;
    std::string model = "trainer";
    int runs = 10;
    std::uint64_t seed = 1;
    std::vector<int> airstrips;   // empty: all of them
    std::filesystem::path ground; // a height grid over the world's ground; empty for none
    WorldSettings settings;
    std::filesystem::path assumptionsFile; // where the settings came from, if from a file
    bool keepRuns = true;                  // sensitivity: keep every run's folder
    std::string landing = "default";       // --landing: default or guided
};

// Writes DIR/runs/airstrip-A/run-NN/ for each run, DIR/sweep.csv, DIR/scorecard.csv,
// DIR/scorecard.json, DIR/sweep.svg and DIR/assumptions.json (the settings it ran with,
// loadable with --assumptions), and prints the table. Answers done when every run landed, outcome
// if any did not; throws InputError, before anything is written, for a model or airstrip that does
// not exist, a ground file that cannot be used or an output folder that cannot be claimed
// (claimOutputFolder), and RunFailed for a run that did not finish.
ExitStatus runSweep(const SweepOptions& options);

} // namespace sim
