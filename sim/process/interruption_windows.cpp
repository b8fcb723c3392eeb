// The C runtime calls the handler on a thread of its own at Ctrl-C; the
// command looks at the next frame or child that ends.

#include "sim/process/interruption.h"

#include <csignal>

namespace sim {

namespace {

void noteAndKeep(int signal) {
    noteSignal(signal);
    std::signal(signal, noteAndKeep);
}

} // namespace

void noteInterruptions() {
    forgetInterruption();
    std::signal(SIGINT, noteAndKeep);
    std::signal(SIGTERM, noteAndKeep);
}

} // namespace sim
