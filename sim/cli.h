#pragma once

namespace sim {

// volmira-sim's command line: `run SCENARIO --out DIR [--record FILE]
// [--plugin FILE]`, `replay RECORDING --out DIR [--plugin FILE]`,
// `sweep --out DIR ...`, `sensitivity --out DIR ... [--keep-runs]`, `soak ...` and
// `--version`; run, sweep and sensitivity take --assumptions FILE,
// --assume NAME=VALUE, --fps N and --ground FILE. Every path and value is
// checked before the first frame. Answers an exit status of sim/exit_status.h;
// nothing escapes as an exception.
int runCommandLine(int argc, char** argv);

} // namespace sim
