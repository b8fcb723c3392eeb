#pragma once
// volmira-sim compare: a recording from the game held against the world. The
// world is set up as the game was when the recording began, today's plugin
// flies in it for as many frames, and the two tracks are compared.

#include "sim/assumptions/world_settings.h"
#include "sim/checks/exit_status.h"

#include <filesystem>

namespace sim {

// Writes DIR/compare.csv, DIR/compare.svg and the world's run in DIR/world/,
// and prints the summary. The world runs with `settings`, at the recording's
// own frame rate unless `keepFrameRate`. Answers done when it ran: a large
// error is a finding. Throws RecordingError for a refused file (StartError for
// a recording the world cannot be set up from) and InputError for an --out that
// cannot be claimed (claimOutputFolder), all before anything is written.
ExitStatus compareRecording(const std::filesystem::path& file, const std::filesystem::path& out,
                            WorldSettings settings, bool keepFrameRate,
                            const std::filesystem::path& assumptionsFile = {});

} // namespace sim
