// Which guesses calibrate fits and the sensitivity study varies, both drawn
// from the one table of assumptions: a guess is fitted within its fitted range
// and studied at the ends of its studied range, each only when its row has one.

#include "host/world/assumptions.h"
#include "sim/calibrate/guesses.h"
#include "sim/sensitivity/sensitivity_plan.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct Membership {
    const char* name;
    std::vector<double> fitted;       // low and high; none when not fitted
    std::vector<std::string> studied; // the study's settings, LABEL=VALUE
};

std::ostream& operator<<(std::ostream& out, const Membership& row) { return out << row.name; }

class GuessMembership : public testing::TestWithParam<Membership> {};

TEST_P(GuessMembership, FittedAndStudiedWithinTheirOwnRanges) {
    const Membership& row = GetParam();
    std::vector<double> fitted;
    for (const sim::NumberGuess& guess : sim::numberGuesses()) {
        if (guess.name == row.name) {
            fitted.insert(fitted.end(), {guess.low, guess.high});
        }
    }
    EXPECT_EQ(fitted, row.fitted);
    std::vector<std::string> studied;
    for (const sim::StudySetting& setting : sim::planStudy({})) {
        if (setting.group == row.name) {
            studied.push_back(setting.label + "=" + setting.value);
        }
    }
    EXPECT_EQ(studied, row.studied);
}

// The ranges where calibrate's and the study's part, and a guess of each kind:
// both, only fitted, only studied (one reaching zero and one below it), neither.
INSTANTIATE_TEST_SUITE_P(
    Table, GuessMembership,
    testing::Values(Membership{"planeVerticalResponse",
                               {0.1, 4.0},
                               {"planeVerticalResponse-low=0.25", "planeVerticalResponse-high=4"}},
                    Membership{"planeClimbShare",
                               {0.04, 0.4},
                               {"planeClimbShare-low=0.1", "planeClimbShare-high=0.25"}},
                    Membership{"planeAcceleration", {0.5, 6.0}, {}},
                    Membership{"heliClimbRate", {1.0, 12.0}, {}},
                    Membership{"carTurnRadius", {2.0, 15.0}, {}},
                    Membership{
                        "runwayOverrun", {}, {"runwayOverrun-low=0", "runwayOverrun-high=240"}},
                    Membership{"runwaySurfaceShift",
                               {},
                               {"runwaySurfaceShift-low=-1.3", "runwaySurfaceShift-high=1.3"}},
                    Membership{"pilotCeiling", {}, {}}));

// Every row with a fitted range, and no other, in the table's order, with its
// default to screen from.
TEST(Guesses, CalibrateFitsEveryRowWithAFittedRangeInTheTablesOrder) {
    std::vector<std::string> ranged;
    for (const world::NumberAssumption& number : world::numberAssumptions()) {
        if (number.fit.given) {
            ranged.emplace_back(number.name);
        }
    }
    std::vector<std::string> fitted;
    for (const sim::NumberGuess& guess : sim::numberGuesses()) {
        fitted.emplace_back(guess.name);
        EXPECT_LT(guess.low, guess.defaultValue) << guess.name;
        EXPECT_GT(guess.high, guess.defaultValue) << guess.name;
    }
    EXPECT_EQ(fitted, ranged);
}

} // namespace
