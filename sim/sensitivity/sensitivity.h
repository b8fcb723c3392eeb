#pragma once
// volmira-sim sensitivity: the sweep once per setting of a study (see
// sensitivity_plan.h), to show how far each guess moves the verdicts.

#include "sim/sweep/sweep.h"

#include <string_view>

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
ExitStatus runSensitivity(const SweepOptions& options);

} // namespace sim
