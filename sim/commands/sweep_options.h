#pragma once
// The options of a sweep, for the sweep and the studies made of sweeps.

#include "sim/assumptions/settings_options.h"
#include "sim/commands/options.h"
#include "sim/sweep/sweep.h"

namespace sim {

// --out, --model, --runs, --seed, --airstrip, --ground, --jobs, --landing, --shard and
// the settings' options.
void addSweepOptions(Options& command, SweepOptions& sweep, SettingsOptions& settings);

// `sweep` with the settings resolved, which refuses a setting before anything
// is written or run.
SweepOptions withSettings(SweepOptions sweep, const SettingsOptions& settings);

} // namespace sim
