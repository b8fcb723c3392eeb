#pragma once
// The world set up as the game was when a recording began: the player, the
// vehicle they sat in (its model by the game's model hash), where it was, its
// heading, speed and vertical speed from the first positions the plugin read,
// and the player's presses and waypoints at the frames the plugin saw them.

#include "sim/flight/flight_reads.h"
#include "sim/recording/recording_file.h"
#include "sim/scenario/scenario.h"

#include <optional>
#include <string>

namespace sim {

// A recording the world cannot be set up from: a vehicle of a model it does
// not know, or one the player aimed at from foot and took over. Refused as
// any recording is.
struct StartError : RecordingError {
    using RecordingError::RecordingError;
};

struct StartEstimate {
    world::Vec3 at; // at frame 0
    double heading = 0.0;
    double speed = 0.0;
    double verticalSpeed = 0.0;
};

// From the reads before the plugin gave its first task or saw the first press
// (at most two seconds' worth): straight flight, so a line through the first
// and last of them. A
// vehicle standing (or read once) faces the heading it was made with, when
// the recording made it, else north.
StartEstimate estimateStart(const FlightReads& reads, double frameSeconds);

// Its times on the frames of a world run at `framesPerSecond`, frame for frame
// the recording's.
Scenario scenarioFromRecording(const FlightReads& reads, const std::optional<std::string>& ini,
                               const std::string& title, int framesPerSecond);

} // namespace sim
