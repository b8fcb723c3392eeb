/*
 * Builds calibrate's guesses from the world's assumption tables: a number becomes a guess only
 * when its fitted range is given, kept in table order, and every reading becomes one with its
 * values as choices.
 */
#include "sim/calibrate/guesses.h"

#include "host/world/assumptions.h"

namespace sim {

std::span<const NumberGuess> numberGuesses() {
    // Built once, on the first call, and held in a static so that the returned span stays valid.
    static const std::vector<NumberGuess> guesses = [] {
        std::vector<NumberGuess> ranged;
        for (const world::NumberAssumption& number : world::numberAssumptions()) {
            if (number.fit.given) {
                ranged.push_back(
                    {number.name, number.fit.low, number.fit.high, number.defaultValue});
            }
        }
        return ranged;
    }();
    return guesses;
}

// Every reading the world offers bears on a landing.
std::vector<ReadingGuess> readingGuesses() {
    std::vector<ReadingGuess> readings;
    for (const world::ReadingAssumption& reading : world::readingAssumptions()) {
        readings.push_back({reading.name, {reading.values.begin(), reading.values.end()}});
    }
    return readings;
}

} // namespace sim
