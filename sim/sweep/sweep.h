#pragma once
// volmira-sim sweep: many landings at every airstrip, side by side, and how
// they went.

#include "sim/assumptions/world_settings.h"
#include "sim/checks/exit_status.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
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
    int jobs = 0;                          // processes at a time; 0: one a processor
};

struct PlannedSweep;

// What a sweep writes in its folder: runs/ holds a folder a run.
inline constexpr std::string_view sweepWrites[] = {
    "sweep.csv", "scorecard.csv", "scorecard.json", "sweep.svg", "assumptions.json", "runs"};

// Runs `sweep` (planSweepRuns, into options.out/runs) and writes
// DIR/runs/airstrip-A/run-NN/ for each run, DIR/sweep.csv, DIR/scorecard.csv,
// DIR/scorecard.json, DIR/sweep.svg and DIR/assumptions.json (the settings it
// ran with, loadable with --assumptions), into options.out, claimed; prints
// the table. Answers done when every run landed, outcome if any did not;
// throws RunFailed for a run that did not finish.
ExitStatus runSweep(const SweepOptions& options, const PlannedSweep& sweep);

} // namespace sim
