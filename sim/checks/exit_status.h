#pragma once
// volmira-sim's exit statuses, one table for every command (docs/sim.md).

namespace sim::exit_status {

inline constexpr int done = 0;
// The command ran and found what it looks for went wrong: a sweep's landing
// failed, a replay's plugin did something else, a soak's invariant broke.
inline constexpr int outcome = 1;
// Bad usage or input: a command, flag or value, a path, a scenario or a
// recording refused before anything is written.
inline constexpr int badInput = 2;
// The plugin module (--plugin, or the recorder build for --record) cannot be loaded.
inline constexpr int pluginNotLoaded = 3;
// Stopped by a failure while running, such as a disk that fills up.
inline constexpr int stopped = 4;

} // namespace sim::exit_status
