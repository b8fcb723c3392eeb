#pragma once
// volmira-sim replay: today's plugin against a recording. Each call it makes
// must be the next recorded one; the answers, what the natives wrote and the
// clock all come from the recording.

#include "sim/checks/exit_status.h"
#include "sim/recording/recording_file.h"

#include <filesystem>

namespace sim {

inline constexpr ExitStatus replayDiverged = ExitStatus::outcome;

// Replays with `out` as the game's folder (created if need be, and cleared of
// an earlier run's files), writing
// Volmira.ini as recorded, the plugin's Volmira.log, natives.trace,
// screen.txt, track.csv and flight.svg (sim/replay/replay_tracks.h) and
// summary.json there. `plugin` as in RunOptions. Answers done when the plugin did
// all that was recorded; replayDiverged, after saying where on stdout, when it
// did something else. One replay per process, as with runs.
ExitStatus replayRecording(const Recording& recording, const std::filesystem::path& out,
                           const std::filesystem::path& plugin = {});

} // namespace sim
