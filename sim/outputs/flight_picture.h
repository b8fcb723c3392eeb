#pragma once

#include "host/world/world.h"
#include "sim/outputs/track.h"

#include <filesystem>
#include <string>

namespace sim {

// flight.svg: a map with the runways and every vehicle's track coloured by
// height, a close-up of the runway the first plane ended at, and each plane's
// last approach as height over distance.
void writeFlightPicture(const std::filesystem::path& file, const world::World& world,
                        const TrackRecorder& track, const std::string& title);

} // namespace sim
