// From what the world noted about a plane to the verdict on its landing.

#include "sim/sweep/scorecard.h"

#include <gtest/gtest.h>

namespace {

// Every case is scored against runway 4, looked up once when the namespace's statics are
// initialised.
const world::Runway& runway = *world::findRunway(4);

// A point `past` metres along runway 4 from its landing end.
nlohmann::ordered_json pointPast(double past) {
    // The unit vector runs from the landing end (end) towards the far end (start), so a positive
    // `past` lies on the runway and a negative one lies short of it. The height stays at the
    // landing end's.
    const double dx = runway.start.x - runway.end.x;
    const double dy = runway.start.y - runway.end.y;
    const double length = std::hypot(dx, dy);
    return {runway.end.x + dx / length * past, runway.end.y + dy / length * past, runway.end.z};
}

// Builds the world's record of a flight. The contact deliberately names runway 5 and a
// past_landing_end of 0.0, so the test shows that scoreLanding measures the position against the
// runway it is given and does not copy the world's figure.
nlohmann::ordered_json planeWith(const char* outcome, double contactPast, double restPast) {
    nlohmann::ordered_json contact = {{"seconds", 60.0},      {"position", pointPast(contactPast)},
                                      {"runway", 5},          {"past_landing_end", 0.0},
                                      {"sideways", 0.0},      {"on_surface", false},
                                      {"on_water", false},    {"sink", 2.0},
                                      {"ground_speed", 30.0}, {"bank", 0.0},
                                      {"pitch", -3.0},        {"gear_down", true},
                                      {"outcome", outcome}};
    nlohmann::ordered_json plane;
    plane["flight"] = {{"lowest_clearance", 0.0},
                       {"first_contact", contact},
                       {"first_rest", {{"seconds", 90.0}, {"position", pointPast(restPast)}}},
                       {"left_rest", true}};
    return plane;
}

// restPast is measured from runway 4's far end, because the test adds the runway's length to it; a
// negative value rests back on the runway.
struct Case {
    const char* name;
    const char* outcome; // the world's
    double contactPast;  // metres past runway 4's landing end
    double restPast;
    const char* verdict;
};

class ScorecardTest : public testing::TestWithParam<Case> {};

TEST_P(ScorecardTest, GivesTheVerdict) {
    const Case& row = GetParam();
    const double length = std::hypot(runway.start.x - runway.end.x, runway.start.y - runway.end.y);
    // With 50.0 passed, a rest 10 m from the far end keeps "landed", while one 400 m away becomes
    // "not-at-rest".
    const sim::Scorecard card = sim::scoreLanding(
        planeWith(row.outcome, row.contactPast, length + row.restPast), runway, 50.0);
    EXPECT_EQ(card.verdict, row.verdict);
    ASSERT_TRUE(card.contact.has_value());
    // Measured against the airstrip's own runway, whichever surface was closest.
    EXPECT_NEAR(card.contact->pastLandingEnd, row.contactPast, 1e-6);
    EXPECT_EQ(card.contact->runway, 5);
    // The rest distance is reported unsigned: a restPast of -400 gives 400.
    EXPECT_NEAR(*card.restDistance, std::abs(row.restPast), 1e-6);
    EXPECT_TRUE(card.leftRest);
}

// Every case's name is also its gtest parameter name, so each must stay made of letters and digits
// only.
const Case cases[] = {
    {"LandedAndRestedAtTheStartPoint", "landed", 300.0, -10.0, "landed"},
    {"LandedButRestedFarFromIt", "landed", 300.0, -400.0, "not-at-rest"},
    {"HardStaysHardWhereverItRests", "hard", 300.0, -400.0, "hard"},
    {"BellyStaysBelly", "belly", 300.0, -10.0, "belly"},
    {"WreckedHardStaysSo", "wrecked-hard", 300.0, -10.0, "wrecked-hard"},
    // Off every surface: short or not is judged against runway 4, not the
    // runway whose surface was closest.
    {"OffASurfaceShortOfThisRunway", "wrecked-off-runway", -200.0, -10.0, "wrecked-short"},
    {"ShortOfAnotherButPastThisOne", "wrecked-short", 200.0, -10.0, "wrecked-off-runway"},
};

INSTANTIATE_TEST_SUITE_P(Verdicts, ScorecardTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// Two shapes with no touchdown: a record with no "flight" key at all, and a flight whose contact
// and rest are both null but whose lowest clearance is still reported.
TEST(Scorecard, APlaneThatNeverFlewOrNeverCameDownHasNoTouchdown) {
    nlohmann::ordered_json neverFlew = {{"wrecked", false}};
    EXPECT_EQ(sim::scoreLanding(neverFlew, runway, 50.0).verdict, "no-touchdown");

    nlohmann::ordered_json stillFlying;
    stillFlying["flight"] = {{"lowest_clearance", 120.0},
                             {"first_contact", nullptr},
                             {"first_rest", nullptr},
                             {"left_rest", false}};
    const sim::Scorecard card = sim::scoreLanding(stillFlying, runway, 50.0);
    EXPECT_EQ(card.verdict, "no-touchdown");
    EXPECT_EQ(card.lowestClearance, 120.0);
    EXPECT_FALSE(card.contact.has_value());
    EXPECT_FALSE(card.restSeconds.has_value());
}

} // namespace
