#pragma once

#include "host/world/world.h"
#include "sim/outputs/beside_run.h"
#include "sim/outputs/track.h"

#include <filesystem>
#include <optional>
#include <string>

namespace sim {

// A second landing of the same scenario, flown in another run, to draw with
// this run's: `thisLanding` names this run's landing ("default" or "guided").
struct SecondLanding {
    std::string thisLanding;
    BesideRun beside;
};

// flight.svg: a map with the runways and every vehicle's track coloured by
// height, a close-up of the runway the first plane ended at, and each plane's
// last approach as height over distance. With a second landing, its plane's
// track too, and each landing's tracks in a colour of their own, the legend
// saying which is which.
void writeFlightPicture(const std::filesystem::path& file, const world::World& world,
                        const TrackRecorder& track, const std::string& title,
                        const std::optional<SecondLanding>& second = std::nullopt);

} // namespace sim
