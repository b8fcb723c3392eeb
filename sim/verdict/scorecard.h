#pragma once
// The verdict on one landing, as an aviation engineer would give it, from what
// the world noted about the plane: its first contact with the ground, the damage
// it did, the lowest it came over the ground before it, and where it came to
// rest. The one place a verdict is judged: a run judges its planes once, into
// summary.json, and the sweep, the study and the pictures read that.

#include "host/world/assumptions.h"
#include "host/world/flight_log.h"
#include "host/world/runways.h"
#include "sim/verdict/verdict.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace sim {

// How close to the runway's start point, where the plugin parks a landed plane,
// a landing must come to rest to count as landed.
inline constexpr double parkedWithin = 50.0;

// The lateral and sideslip limits of ONERA's automatic-landing benchmark
// (ruidaidev/CALC): a touchdown farther than this from the centre line fails,
// and so does one heading farther than this off the runway's way.
inline constexpr double centreLineLimit = 15.0; // m
inline constexpr double sideslipLimit = 14.0;   // degrees

// What the verdict is judged by: the world's guesses in force for the run, and
// how close to the runway's start point a landing roll is to end.
struct JudgingLimits {
    double hardSink;
    double parkedWithin;
};
JudgingLimits judgingLimits(const world::Assumptions& assumptions, double parkedWithin);

// How far from a runway's centre line a touchdown passes: the centre-line limit
// or the runway's own half-width where the game's scripts give it, whichever
// is less.
double passLimit(const world::Runway& runway);

// Whether a point `pastLandingEnd` metres past a runway's landing end and
// `sideways` off its centre line is on that runway: from the landing end to
// the far end, within the pass limit either side.
bool onRunway(double pastLandingEnd, double sideways, const world::Runway& runway);

// Where and how the plane first met the ground: distances are from the landing
// end of the runway being landed at.
struct FirstContact {
    double seconds = 0.0;
    int runway = 0;
    double pastLandingEnd = 0.0;
    double sideways = 0.0;
    bool onSurface = false; // on any runway's surface
    bool onWater = false;
    double sink = 0.0;       // into the ground, along its normal
    double slope = 0.0;      // degrees: the ground's steepest slope there
    double headingOff = 0.0; // degrees from the runway's way, positive to the left
    double groundSpeed = 0.0;
    double bank = 0.0;
    double pitch = 0.0;
    bool gearDown = false;
    world::Damage damage = world::Damage::None; // what wrecked the plane, if anything
};

struct Scorecard {
    Verdict verdict = Verdict::NoTouchdown;
    std::optional<double> lowestClearance; // metres over the ground before the first contact
    std::optional<FirstContact> contact;
    std::optional<double> restSeconds;  // first rest after the contact
    std::optional<double> restDistance; // from the runway's start point
    bool leftRest = false;              // moved off it afterwards: parking again
};

// The verdict on a plane's flight, landing at `runway`; a plane that comes to
// rest within `limits.parkedWithin` of the runway's start point, where a
// landing roll is to end, has come to rest where it should.
Verdict judge(const world::FlightLog& log, const world::Runway& runway,
              const JudgingLimits& limits);

// The verdict with every figure it was judged from.
Scorecard scoreLanding(const world::FlightLog& log, const world::Runway& runway,
                       const JudgingLimits& limits);

// The card as scorecard.json and summary.json's `flight` write it, and read
// back from either: the figures as written, the verdict and the damage by
// their words (a word no table has is refused as an InputError).
nlohmann::ordered_json scorecardJson(const Scorecard& card);
Scorecard readScorecard(const nlohmann::ordered_json& card, const std::string& file);

// scorecard.csv: its header, and one run's line (without the line's end).
inline constexpr const char* scorecardCsvHeader =
    "airstrip,run,verdict,lowest_clearance,contact_seconds,contact_runway,past_landing_end,"
    "sideways,on_surface,on_water,sink,slope,heading_off,ground_speed,bank,pitch,gear_down,wrecked,"
    "wreck_cause,"
    "rest_seconds,rest_distance,left_rest";
std::string scorecardCsvLine(int airstrip, int run, const Scorecard& card);

} // namespace sim
