#pragma once

namespace sim {

// volmira-sim's command line: `run SCENARIO --out DIR` and `sweep --out DIR ...`.
// Answers the exit status: 0 done, 1 a sweep with failed landings, 2 bad usage
// or a scenario that cannot be used.
int runCommandLine(int argc, char** argv);

} // namespace sim
