#pragma once

#include "sim/checks/exit_status.h"

namespace sim {

// volmira-sim's command line: the commands of sim/commands/ (docs/sim.md) and
// --version. Every path and value is checked before the first frame. Every
// refusal, and every failure that stops a command, is printed here, as one
// line with the `volmira-sim:` prefix; answers the exit status and lets no
// exception escape.
ExitStatus runCommandLine(int argc, char** argv);

} // namespace sim
