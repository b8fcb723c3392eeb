/*
 * Keeps the last noted signal in one value that the signal handler writes and the command's loops
 * read; 0 means none.
 */
#include "sim/process/interruption.h"

#include <csignal>
#include <string>

namespace sim {
namespace {

// volatile sig_atomic_t is the type the C and C++ standards let a signal handler store into.
volatile std::sig_atomic_t noted = 0;

const char* signalName(int signal) { return signal == SIGTERM ? "SIGTERM" : "SIGINT"; }

} // namespace

Interrupted::Interrupted(int signal)
    : std::runtime_error(std::string("interrupted by ") + signalName(signal) +
                         "; its child processes stopped, its work folders and unfinished files "
                         "removed"),
      signal(signal) {}

void noteSignal(int signal) { noted = signal; }

int interruption() { return noted; }

void stopIfInterrupted() {
    if (noted != 0) {
        throw Interrupted(noted);
    }
}

void forgetInterruption() { noted = 0; }

} // namespace sim
