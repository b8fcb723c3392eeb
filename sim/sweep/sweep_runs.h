#pragma once
// The runs of one sweep, planned and written out ready to run, and their
// results read back: shared by the sweep and by studies made of many sweeps.

#include "sim/checks/shard.h"
#include "sim/process/run_failed.h"
#include "sim/run/scenario_runs.h"
#include "sim/sweep/sweep.h"
#include "sim/sweep/sweep_plan.h"
#include "sim/sweep/sweep_result.h"

#include <filesystem>
#include <vector>

namespace sim {

struct PlannedSweep {
    world::Model model;
    std::string landing;
    std::vector<int> airstrips;
    std::vector<SweepRun> plan;
    std::vector<RunRequest> requests; // one a run, in the plan's order
};

// Checks the model (and that some airstrip asked for takes it), the airstrips
// (each once) and the ground file (InputError for one that cannot be used)
// and plans the runs, each to go in RUNS/airstrip-A/run-NN/ with the options'
// ground and settings. Writes nothing. A model that no airstrip asked for takes
// is refused unless `emptyPlanRefused` is false (the fleet's widest planes).
PlannedSweep planSweepRuns(const SweepOptions& options, const std::filesystem::path& runsFolder,
                           bool emptyPlanRefused = true);
// Writes each planned run's scenario.json.
void writeSweepRuns(const PlannedSweep& sweep);
// Throws RunFailed naming the first run whose process did not finish.
void checkSweepRuns(const PlannedSweep& sweep, const std::vector<bool>& finished,
                    std::size_t first = 0);

// `finished[first + i]` says whether the process of request i completed.
std::vector<SweepResult> readSweepRuns(const PlannedSweep& sweep, const std::vector<bool>& finished,
                                       std::size_t first = 0);

// Of `sweeps`, their runs numbered across them in order, the runs that fall
// to `shard`: written, run side by side and checked (RunFailed as above).
void runShardPart(const std::vector<PlannedSweep>& sweeps, const Shard& shard);

// `sweeps` with each run's folder where the shard that ran it put it: moved
// from under `out` to under shards[k], the folder of shard k + 1 of
// shards.size(). InputError for a run whose folder there lacks its summary.
std::vector<PlannedSweep> inShards(std::vector<PlannedSweep> sweeps,
                                   const std::filesystem::path& out,
                                   const std::vector<std::filesystem::path>& shards);
// Each run's folder of `from` copied whole to where `to` has it.
void copyRuns(const PlannedSweep& from, const PlannedSweep& to);

} // namespace sim
