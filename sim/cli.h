#pragma once

namespace sim {

// volmira-sim's command line: `run SCENARIO --out DIR`, `sweep --out DIR ...`,
// `soak ...` and `--version`.
// Answers the exit status: 0 done, 1 a sweep with failed landings, 2 bad usage
// or a scenario that cannot be used.
int runCommandLine(int argc, char** argv);

} // namespace sim
