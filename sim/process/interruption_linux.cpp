// sigaction without SA_RESTART: a wait for a child process returns at the
// signal, so the command looks at once.

#include "sim/process/interruption.h"

#include <csignal>

namespace sim {

void noteInterruptions() {
    forgetInterruption();
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

} // namespace sim
