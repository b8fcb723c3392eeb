#pragma once
// The runs of one sweep, planned and written out ready to run, and their
// results read back: shared by the sweep and by studies made of many sweeps.

#include "sim/process/parallel_runs.h"
#include "sim/sweep/sweep.h"
#include "sim/sweep/sweep_plan.h"
#include "sim/sweep/sweep_result.h"

#include <vector>

namespace sim {

struct PlannedSweep {
    std::vector<int> airstrips;
    std::vector<SweepRun> plan;
    std::vector<RunRequest> requests; // one a run, in the plan's order
};

// Checks the model, the airstrips and the ground file (InputError
// for one that cannot be used), plans the runs and writes each run's
// DIR/runs/airstrip-A/run-NN/scenario.json; each run is to use the options'
// ground and settings.
PlannedSweep planSweepRuns(const SweepOptions& options);

// `finished[first + i]` says whether the process of request i completed.
std::vector<SweepResult> readSweepRuns(const PlannedSweep& sweep, const std::vector<bool>& finished,
                                       std::size_t first = 0);

} // namespace sim
