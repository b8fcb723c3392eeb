#pragma once
// volmira-sim sweep: many landings at every airstrip, side by side, and how
// they went.

#include "sim/assumptions/world_settings.h"
#include "sim/checks/exit_status.h"
#include "sim/checks/shard.h"

#include <cstdint>
#include <filesystem>
#include <optional>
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
    std::string shardGiven;                // --shard as given
    std::optional<Shard> shard;            // none: all of the work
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
// throws RunFailed for a run that did not finish. With options.shard, runs
// only the shard's runs into options.out/runs, writes nothing else, and
// answers done once they have run.
ExitStatus runSweep(const SweepOptions& options, const PlannedSweep& sweep);

// What a shard of a sweep writes: its runs' folders, where the whole sweep
// would put them.
inline constexpr std::string_view sweepShardWrites[] = {"runs"};

// The shards' runs (shards[k] the folder of shard k + 1 of as many), copied
// into options.out/runs, and what runSweep writes from them; answers as it
// does. InputError for a run a shard lacks.
ExitStatus mergeSweep(const SweepOptions& options, const PlannedSweep& sweep,
                      const std::vector<std::filesystem::path>& shards);

} // namespace sim
