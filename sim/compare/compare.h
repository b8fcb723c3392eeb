#pragma once
// volmira-sim compare: a recording from the game held against the world. The
// world is set up as the game was when the recording began, today's plugin
// flies in it for as many frames, and the two tracks are compared.

#include "sim/assumptions/world_settings.h"
#include "sim/checks/exit_status.h"
#include "sim/flight/flight_reads.h"
#include "sim/scenario/scenario.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace sim {

// What compare writes in its folder: world/ is the world's run.
inline constexpr std::string_view compareWrites[] = {"compare.csv", "compare.svg", "world"};

// A recording read and the world set up from it, ready to fly.
struct ComparisonStart {
    std::filesystem::path file;
    FlightReads game;
    Scenario scenario;
    WorldSettings settings;
    std::string tornNote; // what a torn last block lost, if any
};

// Reads `file` and sets the world up as the game was when it began, with
// `settings`, at the recording's own frame rate unless `keepFrameRate`.
// Throws RecordingError for a refused file (StartError for a recording the
// world cannot be set up from). Writes nothing.
ComparisonStart startComparison(const std::filesystem::path& file, WorldSettings settings,
                                bool keepFrameRate);

// Writes DIR/compare.csv, DIR/compare.svg and the world's run in DIR/world/
// into `out`, claimed, and prints the summary. Answers done when it ran: a
// large error is a finding.
ExitStatus compareRecording(const ComparisonStart& start, const std::filesystem::path& out);

} // namespace sim
