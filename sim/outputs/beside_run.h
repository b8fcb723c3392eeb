#pragma once
// Another run of the same scenario, read back from its folder so that one
// flight.svg shows both landings: its plane's track, first contact and
// verdict, and the landing it flew.

#include "host/world/flight_log.h"
#include "sim/outputs/track.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct BesideRun {
    std::string vehicle;            // its id in the scenario
    std::string landing;            // summary.json's "landing"
    std::vector<TrackSample> track; // the plane's, every quarter second
    std::optional<world::Contact> contact;
    std::string verdict; // summary.json's word; empty without a first contact
};

// The vehicle named `vehicle` in the run in `folder` (its track.csv and
// summary.json). A file missing, too large or not as a run writes it is
// refused with an InputError naming it.
BesideRun readBesideRun(const std::filesystem::path& folder, const std::string& vehicle);

// Refuses, with an InputError, a run whose plane did not start where `start`
// puts it: a run of another scenario, whose landing is no second landing of
// this flight. `folder` and `scenario` name the two in the refusal.
void refuseAnotherStart(const BesideRun& run, const world::Vec3& start,
                        const std::filesystem::path& folder, const std::string& scenario);

} // namespace sim
