#pragma once
// The world flown from a recording's start: today's plugin against the world
// set up as the game was, for as many frames as the recording holds.

#include "sim/assumptions/world_settings.h"
#include "sim/flight/flight_reads.h"
#include "sim/scenario/scenario.h"

#include <filesystem>
#include <map>

namespace sim {

struct WorldFlight {
    FlightReads reads; // what the plugin read in the world
    // The vehicle (the player when on foot) where it was set up, at frame 0,
    // and after every frame on which it still existed.
    std::map<std::uint64_t, world::Vec3> positions;
};

// Runs in this process with `folder` as the game's folder (the plugin's log
// and the world's outputs go there; the trace and the picture only with
// `everything`); one run per process, as with runs.
WorldFlight flyInWorld(const Scenario& scenario, const std::filesystem::path& folder,
                       const WorldSettings& settings, bool everything);

} // namespace sim
