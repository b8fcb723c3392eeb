// calibrate screens each number guess at one value below its default and one
// above: a guess that changes the error on one side only (a threshold the
// recording passes only when it is lowered) is found only when both sides are
// tried. Shares of a range go by ratio: a quarter of the range 1 to 16 is a
// factor of 2.

#include "sim/calibrate/calibrate.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ScreeningValues, AQuarterOfTheRangeEachSideOfTheDefaultWithinTheRange) {
    struct Case {
        const char* name;
        double defaultValue;
        double below;
        double above;
    };
    const Case cases[] = {
        {"in the middle", 4.0, 2.0, 8.0},
        {"near the low end", 1.5, 1.0, 3.0},
        {"near the high end", 12.0, 6.0, 16.0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const sim::ScreeningValues values =
            sim::screeningValues({"someGuess", 1.0, 16.0, row.defaultValue});
        EXPECT_NEAR(values.below, row.below, 1e-9);
        EXPECT_NEAR(values.above, row.above, 1e-9);
    }
}

// The table's own guesses: none is screened at its default on either side.
TEST(ScreeningValues, EveryNumberGuessIsTriedBelowAndAboveItsDefault) {
    for (const sim::NumberGuess& guess : sim::numberGuesses()) {
        SCOPED_TRACE(std::string(guess.name));
        const sim::ScreeningValues values = sim::screeningValues(guess);
        EXPECT_LT(values.below, guess.defaultValue);
        EXPECT_GT(values.above, guess.defaultValue);
    }
}

} // namespace
