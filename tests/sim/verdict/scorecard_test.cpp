// From what the world noted about a plane to the verdict on its landing: every
// verdict at and just beyond each of its limits, judged against the runway
// being landed at.

#include "sim/verdict/scorecard.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const world::Runway& runway = *world::findRunway(4);
const double length = world::horizontalDistance(runway.start, runway.end);

// The limits the defaults give, spelt out so that a table row reads alone.
constexpr double hardSink = 3.05;
constexpr double halfWidth = 40.0;
constexpr double overrun = 120.0;
constexpr double parkedWithin = 50.0;
const sim::JudgingLimits limits{hardSink, halfWidth, overrun, parkedWithin};

// A point `past` metres along runway 4 from its landing end and `left` to the
// left of its centre line.
nlohmann::ordered_json pointOn(double past, double left) {
    const double ux = (runway.start.x - runway.end.x) / length;
    const double uy = (runway.start.y - runway.end.y) / length;
    return {runway.end.x + ux * past - uy * left, runway.end.y + uy * past + ux * left,
            runway.end.z};
}

struct Contact {
    double past;
    double left;
    double sink;
    const char* damage;
};

nlohmann::ordered_json planeWith(const Contact& at, double restPast, bool tasked = true) {
    nlohmann::ordered_json contact = {
        {"seconds", 60.0},      {"position", pointOn(at.past, at.left)},
        {"runway", 4},          {"past_landing_end", at.past},
        {"sideways", at.left},  {"on_surface", true},
        {"on_water", false},    {"sink", at.sink},
        {"ground_speed", 30.0}, {"bank", -2.5},
        {"pitch", -3.0},        {"gear_down", true},
        {"damage", at.damage}};
    nlohmann::ordered_json plane;
    plane["flight"] = {{"lowest_clearance", 0.0},
                       {"tasked", tasked},
                       {"first_contact", contact},
                       {"first_rest", {{"seconds", 90.0}, {"position", pointOn(restPast, 0.0)}}},
                       {"left_rest", true}};
    return plane;
}

struct Case {
    const char* name;
    Contact contact;
    double restFromStart; // metres short of the start point along the centre line
    const char* verdict;
};

class VerdictTest : public testing::TestWithParam<Case> {};

TEST_P(VerdictTest, IsJudgedAgainstTheRunwayLandedAt) {
    const Case& row = GetParam();
    const sim::Scorecard card =
        sim::scoreLanding(planeWith(row.contact, length - row.restFromStart), runway, limits);
    EXPECT_EQ(card.verdict, row.verdict);
}

const Case cases[] = {
    {"GentleOnTheCentreLineAndParked", {300, 0, 1.0, "none"}, 10, "landed"},
    {"ParkedAtTheEdgeOfTheStartArea", {300, 0, 1.0, "none"}, parkedWithin, "landed"},
    {"RestedJustBeyondTheStartArea", {300, 0, 1.0, "none"}, parkedWithin + 0.1, "not-at-rest"},
    {"AtTheHardSink", {300, 0, hardSink, "none"}, 10, "landed"},
    {"JustBeyondTheHardSink", {300, 0, hardSink + 0.01, "none"}, 10, "hard"},
    {"HardWhereverItRests", {300, 0, 3.5, "none"}, 400, "hard"},
    {"OnTheLandingEnd", {0, 0, 1.0, "none"}, 10, "landed"},
    {"JustBeforeTheLandingEnd", {-0.1, 0, 1.0, "none"}, 10, "short"},
    {"FarShortAndBeside", {-500, 300, 1.0, "none"}, 10, "short"},
    {"AtTheLeftEdge", {300, halfWidth, 1.0, "none"}, 10, "landed"},
    {"AtTheRightEdge", {300, -halfWidth, 1.0, "none"}, 10, "landed"},
    {"JustBeyondTheLeftEdge", {300, halfWidth + 0.1, 1.0, "none"}, 10, "off-runway"},
    {"JustBeyondTheRightEdge", {300, -halfWidth - 0.1, 1.0, "none"}, 10, "off-runway"},
    {"WreckedBySinkOnTheRunway", {300, 0, 4.0, "sink"}, 10, "wrecked-hard"},
    {"WreckedByBankOnTheRunway", {300, 0, 1.0, "bank"}, 10, "wrecked-hard"},
    {"GearUpOnTheRunway", {300, 0, 1.0, "gear-up"}, 10, "belly"},
    {"GearUpShort", {-50, 0, 1.0, "gear-up"}, 10, "wrecked-short"},
    {"WreckedShort", {-0.1, 0, 4.0, "sink"}, 10, "wrecked-short"},
    {"WreckedBeside", {300, halfWidth + 0.1, 4.0, "sink"}, 10, "wrecked-off-runway"},
    {"OnWaterBeside", {300, 900, 1.0, "water"}, 10, "wrecked-off-runway"},
    {"RoughGroundBeside", {300, -60, 1.0, "rough-ground"}, 10, "wrecked-off-runway"},
};

INSTANTIATE_TEST_SUITE_P(Verdicts, VerdictTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// The far end of the runway's length with the overrun, which depends on the
// runway: on it, and just beyond it, gentle and wrecked.
TEST(Verdict, EndsWhereTheOverrunEnds) {
    const double end = length + overrun;
    const auto verdictAt = [](double past, const char* damage) {
        return sim::scoreLanding(planeWith({past, 0, 1.0, damage}, length - 10), runway, limits)
            .verdict;
    };
    EXPECT_EQ(verdictAt(end, "none"), "landed");
    EXPECT_EQ(verdictAt(end + 0.1, "none"), "off-runway");
    EXPECT_EQ(verdictAt(end, "sink"), "wrecked-hard");
    EXPECT_EQ(verdictAt(end + 0.1, "sink"), "wrecked-off-runway");
    // The limits in force decide, not the defaults.
    const sim::JudgingLimits noOverrun{hardSink, halfWidth, 0.0, parkedWithin};
    EXPECT_EQ(
        sim::scoreLanding(planeWith({length + 1, 0, 1.0, "none"}, length - 10), runway, noOverrun)
            .verdict,
        "off-runway");
}

TEST(Verdict, IsJudgedByTheGuessesInForce) {
    world::Assumptions assumptions;
    assumptions.hardSink = 1.0;
    assumptions.runwayHalfWidth = 2.0;
    assumptions.runwayOverrun = 3.0;
    const sim::JudgingLimits judged = sim::judgingLimits(assumptions, 4.0);
    EXPECT_EQ(judged.hardSink, 1.0);
    EXPECT_EQ(judged.runwayHalfWidth, 2.0);
    EXPECT_EQ(judged.runwayOverrun, 3.0);
    EXPECT_EQ(judged.parkedWithin, 4.0);
}

// Each figure of the scorecard comes from the contact, measured on the runway
// landed at, and the rest from that runway's start point.
TEST(Scorecard, CarriesEveryFigureOfTheContact) {
    nlohmann::ordered_json plane = planeWith({-150, 20, 4.2, "sink"}, length - 30);
    plane["flight"]["lowest_clearance"] = 3.5;
    plane["flight"]["first_contact"]["on_surface"] = false;
    plane["flight"]["first_contact"]["on_water"] = true;
    plane["flight"]["first_contact"]["gear_down"] = false;
    const sim::Scorecard card = sim::scoreLanding(plane, runway, limits);
    EXPECT_EQ(card.lowestClearance, 3.5);
    ASSERT_TRUE(card.contact.has_value());
    const sim::FirstContact& contact = *card.contact;
    EXPECT_EQ(contact.seconds, 60.0);
    EXPECT_EQ(contact.runway, 4);
    EXPECT_NEAR(contact.pastLandingEnd, -150.0, 1e-6);
    EXPECT_NEAR(contact.sideways, 20.0, 1e-6);
    EXPECT_FALSE(contact.onSurface);
    EXPECT_TRUE(contact.onWater);
    EXPECT_EQ(contact.sink, 4.2);
    EXPECT_EQ(contact.groundSpeed, 30.0);
    EXPECT_EQ(contact.bank, -2.5);
    EXPECT_EQ(contact.pitch, -3.0);
    EXPECT_FALSE(contact.gearDown);
    EXPECT_EQ(contact.damage, "sink");
    EXPECT_EQ(card.restSeconds, 90.0);
    EXPECT_NEAR(*card.restDistance, 30.0, 1e-6);
    EXPECT_TRUE(card.leftRest);

    const nlohmann::ordered_json json = sim::scorecardJson(card);
    EXPECT_EQ(json["verdict"], "wrecked-short");
    EXPECT_EQ(json["first_contact"]["damage"], "sink");
    EXPECT_EQ(json["first_contact"]["on_water"], true);
    EXPECT_NEAR(json["first_rest"]["distance"].get<double>(), 30.0, 1e-6);
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// Each column of scorecard.csv holds its figure of a contact with known
// figures, and a run without a contact has as many fields as the header.
TEST(ScorecardCsv, PutsEachFigureInItsColumn) {
    nlohmann::ordered_json plane = planeWith({-150, 20, 4.2, "sink"}, length - 30);
    plane["flight"]["lowest_clearance"] = 3.5;
    plane["flight"]["first_contact"]["on_water"] = true;
    const std::vector<std::string> header = fieldsOf(sim::scorecardCsvHeader);
    const std::vector<std::string> line =
        fieldsOf(sim::scorecardCsvLine(7, 3, sim::scoreLanding(plane, runway, limits)));
    ASSERT_EQ(line.size(), header.size());
    const std::vector<std::string> expected = {
        "7",    "3",     "wrecked-short", "3.50", "60.00", "4", "-150.0", "20.0",  "1",    "1",
        "4.20", "30.00", "-2.5",          "-3.0", "1",     "1", "sink",   "90.00", "30.0", "1"};
    for (std::size_t i = 0; i < header.size(); ++i) {
        EXPECT_EQ(line[i], expected[i]) << header[i];
    }

    nlohmann::ordered_json flying;
    flying["flight"] = {{"lowest_clearance", 120.0},
                        {"tasked", true},
                        {"first_contact", nullptr},
                        {"first_rest", nullptr},
                        {"left_rest", false}};
    const std::vector<std::string> empty =
        fieldsOf(sim::scorecardCsvLine(7, 4, sim::scoreLanding(flying, runway, limits)));
    ASSERT_EQ(empty.size(), header.size());
    EXPECT_EQ(empty[2], "no-touchdown");
    EXPECT_EQ(empty[3], "120.00");
    for (std::size_t i = 4; i < empty.size(); ++i) {
        EXPECT_EQ(empty[i], "") << header[i];
    }
}

TEST(Scorecard, APlaneThatNeverFlewOrNeverCameDownHasNoTouchdown) {
    nlohmann::ordered_json neverFlew = {{"wrecked", false}};
    EXPECT_EQ(sim::scoreLanding(neverFlew, runway, limits).verdict, "no-touchdown");

    nlohmann::ordered_json stillFlying;
    stillFlying["flight"] = {{"lowest_clearance", 120.0},
                             {"tasked", true},
                             {"first_contact", nullptr},
                             {"first_rest", nullptr},
                             {"left_rest", false}};
    const sim::Scorecard card = sim::scoreLanding(stillFlying, runway, limits);
    EXPECT_EQ(card.verdict, "no-touchdown");
    EXPECT_EQ(card.lowestClearance, 120.0);
    EXPECT_FALSE(card.contact.has_value());
    EXPECT_FALSE(card.restSeconds.has_value());
}

// The plugin never read the hand-over: whatever became of the plane, the
// autopilot never flew it.
TEST(Scorecard, APlaneItsPilotWasNeverSentOffWasNotStarted) {
    EXPECT_EQ(
        sim::scoreLanding(planeWith({300, 0, 1.0, "none"}, length - 10, false), runway, limits)
            .verdict,
        "not-started");
    nlohmann::ordered_json flyingOn;
    flyingOn["flight"] = {{"lowest_clearance", 200.0},
                          {"tasked", false},
                          {"first_contact", nullptr},
                          {"first_rest", nullptr},
                          {"left_rest", false}};
    EXPECT_EQ(sim::scoreLanding(flyingOn, runway, limits).verdict, "not-started");
}

} // namespace
