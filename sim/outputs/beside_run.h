#pragma once
// Another run of the same scenario, read back from its folder so that one
// flight.svg shows both landings: its plane's track, first contact and
// verdict, and the landing its plugin said it flew.

#include "host/world/flight_log.h"
#include "sim/outputs/track.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct BesideRun {
    std::string vehicle; // its id in the scenario
    // "guided" when its Volmira.log says the guided landing was chosen, else "default".
    std::string landing;
    std::vector<TrackSample> track; // the plane's, every quarter second
    std::optional<world::Contact> contact;
    std::string verdict; // summary.json's word; empty without a first contact
};

// The vehicle named `vehicle` in the run in `folder` (its track.csv,
// summary.json and Volmira.log). A file missing, too large or not as a run
// writes it is refused with an InputError naming it.
BesideRun readBesideRun(const std::filesystem::path& folder, const std::string& vehicle);

// Refuses, with an InputError, a run whose plane did not start where `start`
// puts it: a run of another scenario, whose landing is no second landing of
// this flight. `folder` and `scenario` name the two in the refusal.
void refuseAnotherStart(const BesideRun& run, const world::Vec3& start,
                        const std::filesystem::path& folder, const std::string& scenario);

// "guided" when the plugin's log says at start-up that it chose the guided
// landing, else "default".
std::string landingOfLog(const std::filesystem::path& file);

} // namespace sim
