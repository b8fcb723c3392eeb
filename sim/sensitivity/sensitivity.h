#pragma once
// volmira-sim sensitivity: the sweep once per setting of a study (see
// sensitivity_plan.h), to show how far each guess moves the verdicts.

#include "sim/sweep/sweep.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace sim {

// What a study writes in its folder: settings/ only with --keep-runs.
inline constexpr std::string_view sensitivityWrites[] = {"sensitivity.csv", "sensitivity.svg",
                                                         "assumptions.json", "settings"};

// Checks the sweep `options` describes for every setting of the study (its
// settings are the base): InputError for a model or airstrip that does not
// exist. Writes nothing.
void checkSensitivity(const SweepOptions& options);
// Runs that sweep once per setting, all runs side by side, into
// DIR/settings/LABEL/ when the options keep the runs, else into a work folder
// removed at the end; writes DIR/sensitivity.csv, DIR/sensitivity.svg and
// DIR/assumptions.json (the base) into options.out, claimed, and prints the
// table. Answers done once it has run; throws RunFailed for a run that did not
// finish.
// With options.shard, runs only the shard's runs, into DIR/settings/LABEL/,
// writes nothing else, and answers done once they have run.
ExitStatus runSensitivity(const SweepOptions& options);

// What a shard of a study writes: its runs' folders.
inline constexpr std::string_view sensitivityShardWrites[] = {"settings"};

// What runSensitivity writes, from the runs in the shards' folders (shards[k]
// the folder of shard k + 1 of as many); their runs copied into
// DIR/settings/ when the options keep the runs. InputError for a run a shard lacks.
ExitStatus mergeSensitivity(const SweepOptions& options,
                            const std::vector<std::filesystem::path>& shards);

} // namespace sim
