#include "sim/calibrate/guesses.h"

#include "host/world/assumptions.h"

namespace sim {
namespace {

// Ranges wide enough to hold any value a recording could plausibly show, and
// no wider, so that a fit spends its runs where an answer can be.
constexpr NumberGuess numbers[] = {
    // Planes: seconds to follow a wanted vertical speed, from a near-instant
    // response to a sluggish airliner's.
    {"planeVerticalResponse", 0.1, 4.0},
    // Climb and descent rates as shares of cruise: from a shallow 3 degrees to
    // about 25 degrees of flight path.
    {"planeClimbShare", 0.04, 0.4},
    {"planeDescentShare", 0.04, 0.45},
    // Wanted vertical speed per metre of height error.
    {"planeHeightGain", 0.05, 1.5},
    // Changes of speed, m/s², from an airliner's to a light aircraft's.
    {"planeAcceleration", 0.5, 6.0},
    {"planeDeceleration", 0.5, 8.0},
    // Helicopters, m/s and m/s².
    {"heliClimbRate", 1.0, 12.0},
    {"heliDescentRate", 1.0, 8.0},
    {"heliAcceleration", 1.0, 8.0},
    // Cars, m/s² and the turn radius, m.
    {"carAcceleration", 1.0, 10.0},
    {"carBraking", 2.0, 12.0},
    {"carTurnRadius", 2.0, 15.0},
};

} // namespace

std::span<const NumberGuess> numberGuesses() { return numbers; }

// Every reading the world offers bears on a landing.
std::vector<ReadingGuess> readingGuesses() {
    std::vector<ReadingGuess> readings;
    for (const world::ReadingAssumption& reading : world::readingAssumptions()) {
        readings.push_back({reading.name, {reading.values.begin(), reading.values.end()}});
    }
    return readings;
}

double defaultValue(const NumberGuess& guess) {
    for (const world::NumberAssumption& number : world::numberAssumptions()) {
        if (number.name == guess.name) {
            return number.defaultValue;
        }
    }
    return guess.low;
}

} // namespace sim
