#pragma once
// volmira-sim sensitivity: the sweep once per setting of a study (see
// sensitivity_plan.h), to show how far each guess moves the verdicts.

#include "sim/sweep/sweep.h"

namespace sim {

// Runs the sweep `options` describes (its settings are the base) once per
// setting, all runs side by side, into DIR/settings/LABEL/ when the options
// keep the runs, else into a work folder removed at the end; writes
// DIR/sensitivity.csv, DIR/sensitivity.svg and DIR/assumptions.json (the
// base) and prints the table. Answers done once it has run; throws
// InputError for a model or airstrip that does not exist or an --out that
// cannot be claimed, and RunFailed for a run that did not finish.
ExitStatus runSensitivity(const SweepOptions& options);

} // namespace sim
