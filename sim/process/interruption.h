#pragma once
// Ctrl-C (SIGINT) and SIGTERM end a command cleanly instead of killing it
// where it stands: the signal is only noted, and the command's own loops (a
// run's frames, the wait for child processes) stop at the next look by
// throwing Interrupted. Unwinding then stops the children, removes the work
// folders and every file left unfinished, and the dispatch says so in one
// line and exits with 128 and the signal's number (130, 143).

#include <stdexcept>

namespace sim {

struct Interrupted : std::runtime_error {
    explicit Interrupted(int signal);
    int signal;
};

// Notes SIGINT and SIGTERM from now on, forgetting any noted before.
void noteInterruptions();
// The signal noted, or 0.
int interruption();
// Throws Interrupted once a signal was noted.
void stopIfInterrupted();

// For each platform's half (interruption_linux.cpp, interruption_windows.cpp):
// the handler's note, and the note forgotten.
void noteSignal(int signal);
void forgetInterruption();

} // namespace sim
