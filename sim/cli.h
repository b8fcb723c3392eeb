#pragma once

namespace sim {

// volmira-sim's command line: `run SCENARIO --out DIR [--record FILE]`,
// `replay RECORDING --out DIR`, `sweep --out DIR ...`, `soak ...` and
// `--version`; run and sweep take --assumptions FILE, --assume NAME=VALUE and
// --fps N. Answers the exit status: 0 done, 1 a sweep with failed landings
// or a replay where the plugin did something else, 2 bad usage, a scenario that
// cannot be used or a recording refused.
int runCommandLine(int argc, char** argv);

} // namespace sim
