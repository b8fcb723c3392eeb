#pragma once
// The verdict on one landing, as an aviation engineer would give it, from what
// the world noted about the plane: its first contact with the ground, the lowest
// it came over the ground before it, and where it came to rest.

#include "host/world/runways.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// Every verdict, in the order the sweep's table counts them.
inline constexpr const char* verdicts[] = {
    "landed",       "hard",  "wrecked-short", "wrecked-off-runway",
    "wrecked-hard", "belly", "no-touchdown",  "not-at-rest"};

// Where and how the plane first met the ground: distances are from the landing
// end of the airstrip's own runway, whatever surface was closest.
struct FirstContact {
    double seconds = 0.0;
    int runway = 0; // the runway whose surface was closest
    double pastLandingEnd = 0.0;
    double sideways = 0.0;
    bool onSurface = false;
    double sink = 0.0;
    double groundSpeed = 0.0;
    double bank = 0.0;
    double pitch = 0.0;
    bool gearDown = false;
};

struct Scorecard {
    std::string verdict = "no-touchdown";
    std::optional<double> lowestClearance; // metres over the ground before the first contact
    std::optional<FirstContact> contact;
    std::optional<double> restSeconds;  // first rest after the contact
    std::optional<double> restDistance; // from the airstrip's start point
    bool leftRest = false;              // moved off it afterwards: parking again
};

// From a plane's entry in summary.json and the runway of its airstrip; a plane
// that comes to rest within `parkedWithin` of the runway's start point, where
// a landing roll is to end, has come to rest where it should.
Scorecard scoreLanding(const nlohmann::ordered_json& plane, const world::Runway& runway,
                       double parkedWithin);

nlohmann::ordered_json scorecardJson(const Scorecard& card);

} // namespace sim
