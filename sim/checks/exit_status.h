#pragma once
// volmira-sim's exit statuses, one table for every command (docs/sim.md).
// Every command answers one; main alone turns it into the process's number.

namespace sim {

enum class ExitStatus {
    done = 0,
    // The command ran and found what it looks for went wrong: a sweep's landing
    // failed, a replay's plugin did something else, a soak's invariant broke.
    outcome = 1,
    // Bad usage or input: a command, flag or value, a path, a scenario or a
    // recording refused before anything is written.
    badInput = 2,
    // The plugin module (--plugin, or the recorder build for --record) cannot be loaded.
    pluginNotLoaded = 3,
    // Stopped by a failure while running, such as a disk that fills up.
    stopped = 4,
    // Ended cleanly at SIGINT (Ctrl-C) or SIGTERM: 128 and the signal's number.
    interrupted = 130,
    terminated = 143,
};

} // namespace sim
