// From what the world noted about a plane to the verdict on its landing: every
// verdict at and just beyond each of its limits, judged against the runway
// being landed at.

#include "sim/checks/input_error.h"
#include "sim/verdict/scorecard.h"

#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using sim::Verdict;
using world::Damage;

const world::Runway& runway = *world::findRunway(4);
const double length = world::horizontalDistance(runway.start, runway.end);

// The limits the defaults give, spelt out so that a table row reads alone: no
// game script gives runway 4's width, so the centre line's limit decides.
constexpr double hardSink = 3.05;
constexpr double parkedWithin = 50.0;
constexpr double passAt = 15.0;
constexpr double sideslip = 14.0;
constexpr double flatGroundHalfWidth = 40.0; // runwayHalfWidth: the world's, not the verdict's
const sim::JudgingLimits limits{hardSink, parkedWithin};

// A point `past` metres along a runway from its landing end and `left` to the
// left of its centre line.
world::Vec3 pointOn(double past, double left, const world::Runway& on = runway) {
    const double along = world::horizontalDistance(on.start, on.end);
    const double ux = (on.start.x - on.end.x) / along;
    const double uy = (on.start.y - on.end.y) / along;
    return {on.end.x + ux * past - uy * left, on.end.y + uy * past + ux * left, on.end.z};
}

struct Contact {
    double past;
    double left;
    double sink;
    world::Damage damage;
    double headingOff = 0.0; // degrees off the runway's way, as the world noted it
};

world::FlightLog flightWith(const Contact& at, double restPast, bool tasked = true,
                            const world::Runway& on = runway) {
    world::Contact contact;
    contact.seconds = 60.0;
    contact.at = pointOn(at.past, at.left, on);
    contact.runway = on.id;
    contact.headingOff = at.headingOff;
    contact.onSurface = true;
    contact.sink = at.sink;
    contact.groundSpeed = 30.0;
    contact.bank = -2.5;
    contact.pitch = -3.0;
    contact.gearDown = true;
    contact.damage = at.damage;
    world::FlightLog log;
    log.flown = true;
    log.tasked = tasked;
    log.lowestClearance = 0.0;
    log.firstContact = contact;
    log.firstRest = world::Rest{90.0, pointOn(restPast, 0.0, on)};
    log.leftRest = true;
    return log;
}

world::FlightLog stillFlying(bool tasked = true) {
    world::FlightLog log;
    log.flown = true;
    log.tasked = tasked;
    log.lowestClearance = 120.0;
    return log;
}

struct Case {
    const char* name;
    Contact contact;
    double restFromStart; // metres short of the start point along the centre line
    sim::Verdict verdict;
};

class VerdictTest : public testing::TestWithParam<Case> {};

TEST_P(VerdictTest, IsJudgedAgainstTheRunwayLandedAt) {
    const Case& row = GetParam();
    EXPECT_EQ(sim::judge(flightWith(row.contact, length - row.restFromStart), runway, limits),
              row.verdict);
}

const Case cases[] = {
    {"GentleOnTheCentreLineAndParked", {300, 0, 1.0, Damage::None}, 10, Verdict::Landed},
    {"ParkedAtTheEdgeOfTheStartArea", {300, 0, 1.0, Damage::None}, parkedWithin, Verdict::Landed},
    {"RestedJustBeyondTheStartArea",
     {300, 0, 1.0, Damage::None},
     parkedWithin + 0.1,
     Verdict::NotAtRest},
    {"AtTheHardSink", {300, 0, hardSink, Damage::None}, 10, Verdict::Landed},
    {"JustBeyondTheHardSink", {300, 0, hardSink + 0.01, Damage::None}, 10, Verdict::Hard},
    {"HardWhereverItRests", {300, 0, 3.5, Damage::None}, 400, Verdict::Hard},
    {"OnTheLandingEnd", {0, 0, 1.0, Damage::None}, 10, Verdict::Landed},
    {"JustBeforeTheLandingEnd", {-0.1, 0, 1.0, Damage::None}, 10, Verdict::Short},
    {"FarShortAndBeside", {-500, 300, 1.0, Damage::None}, 10, Verdict::Short},
    {"JustInsideTheLeftPassLimit", {300, passAt - 0.01, 1.0, Damage::None}, 10, Verdict::Landed},
    {"JustInsideTheRightPassLimit", {300, -passAt + 0.01, 1.0, Damage::None}, 10, Verdict::Landed},
    {"JustBeyondTheLeftPassLimit", {300, passAt + 0.1, 1.0, Damage::None}, 10, Verdict::OffRunway},
    {"JustBeyondTheRightPassLimit",
     {300, -passAt - 0.1, 1.0, Damage::None},
     10,
     Verdict::OffRunway},
    {"OnTheFlatGroundBeyondThePassLimit",
     {300, flatGroundHalfWidth - 1, 1.0, Damage::None},
     10,
     Verdict::OffRunway},
    {"OnTheFarEnd", {length, 0, 1.0, Damage::None}, 10, Verdict::Landed},
    {"JustPastTheFarEnd", {length + 0.1, 0, 1.0, Damage::None}, 10, Verdict::Overrun},
    {"FarPastTheFarEndWithinThePassLimit",
     {length + 400, -passAt + 0.01, 1.0, Damage::None},
     10,
     Verdict::Overrun},
    {"PastTheFarEndBeyondThePassLimit",
     {length + 1, passAt + 0.1, 1.0, Damage::None},
     10,
     Verdict::OffRunway},
    {"FarPastTheFarEndAndBesideWrecked",
     {length + 2000, 1500, 20.0, Damage::Sink},
     10,
     Verdict::WreckedOffRunway},
    {"WreckedJustPastTheFarEnd", {length + 0.1, 0, 4.0, Damage::Sink}, 10, Verdict::WreckedOverrun},
    {"AtTheSideslipLimit", {300, 0, 1.0, Damage::None, sideslip}, 10, Verdict::Landed},
    {"JustBeyondTheSideslipLimitLeft",
     {300, 0, 1.0, Damage::None, sideslip + 0.1},
     10,
     Verdict::Crabbed},
    {"JustBeyondTheSideslipLimitRight",
     {300, 0, 1.0, Damage::None, -sideslip - 0.1},
     10,
     Verdict::Crabbed},
    {"TheWrongWayRound", {300, 0, 1.0, Damage::None, 180}, 10, Verdict::Crabbed},
    {"CrabbedAndHardIsHard", {300, 0, 3.5, Damage::None, 30}, 10, Verdict::Hard},
    {"CrabbedAndWreckedIsWrecked", {300, 0, 1.0, Damage::Bank, 30}, 10, Verdict::WreckedHard},
    {"CrabbedBesideIsOffRunway", {300, 20, 1.0, Damage::None, 30}, 10, Verdict::OffRunway},
    {"CrabbedShortIsShort", {-10, 0, 1.0, Damage::None, 30}, 10, Verdict::Short},
    {"WreckedBySinkOnTheRunway", {300, 0, 4.0, Damage::Sink}, 10, Verdict::WreckedHard},
    {"WreckedByBankOnTheRunway", {300, 0, 1.0, Damage::Bank}, 10, Verdict::WreckedHard},
    {"GearUpOnTheRunway", {300, 0, 1.0, Damage::GearUp}, 10, Verdict::Belly},
    {"GearUpShort", {-50, 0, 1.0, Damage::GearUp}, 10, Verdict::WreckedShort},
    {"WreckedShort", {-0.1, 0, 4.0, Damage::Sink}, 10, Verdict::WreckedShort},
    {"WreckedBeside", {300, passAt + 0.1, 4.0, Damage::Sink}, 10, Verdict::WreckedOffRunway},
    {"OnWaterBeside", {300, 900, 1.0, Damage::Water}, 10, Verdict::WreckedOffRunway},
    {"RoughGroundBeside", {300, -60, 1.0, Damage::RoughGround}, 10, Verdict::WreckedOffRunway},
};

INSTANTIATE_TEST_SUITE_P(Verdicts, VerdictTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

struct PassLimit {
    int runway;
    double passAt; // m either side of the centre line
};

class PassLimitTest : public testing::TestWithParam<PassLimit> {};

// The centre line's limit or the runway's own half-width where the game's
// scripts give it, whichever is less: a touchdown halfway along the runway
// within the limit lands, just beyond it does not.
TEST_P(PassLimitTest, IsTheLesserOfTheCentreLineLimitAndTheHalfWidth) {
    const PassLimit& row = GetParam();
    const world::Runway& on = *world::findRunway(row.runway);
    EXPECT_EQ(sim::passLimit(on), row.passAt);
    const double along = world::horizontalDistance(on.start, on.end);
    const auto verdictAt = [&](double left) {
        return sim::judge(flightWith({along / 2, left, 1.0, Damage::None}, along - 10, true, on),
                          on, limits);
    };
    EXPECT_EQ(verdictAt(row.passAt - 0.01), Verdict::Landed);
    EXPECT_EQ(verdictAt(-row.passAt - 0.1), Verdict::OffRunway);
}

const PassLimit passLimits[] = {
    {1, passAt}, {2, passAt}, {3, passAt}, {4, passAt}, {5, passAt}, // no script gives theirs
    {6, passAt},                                                     // 25 m either side
    {7, 12.5},                                                       // McKenzie Field
    {8, passAt},                                                     // no script gives it
    {9, passAt},                                                     // 17 m either side
};

INSTANTIATE_TEST_SUITE_P(EveryRunway, PassLimitTest, testing::ValuesIn(passLimits),
                         [](const testing::TestParamInfo<PassLimit>& info) {
                             return "Runway" + std::to_string(info.param.runway);
                         });

// The contact is measured against the runway the judge is given, not the one
// the world noted: a gentle landing on runway 4 is nowhere near runway 7.
TEST(Verdict, MeasuresTheContactOnTheRunwayItIsGiven) {
    const world::FlightLog log = flightWith({300, 0, 1.0, Damage::None}, length - 10);
    const world::Runway& other = *world::findRunway(7);
    const sim::Scorecard card = sim::scoreLanding(log, other, limits);
    EXPECT_NE(card.verdict, Verdict::Landed);
    ASSERT_TRUE(card.contact.has_value());
    EXPECT_EQ(card.contact->runway, 7);
    const world::RunwayPosition on =
        world::positionOnRunway(other, log.firstContact->at.x, log.firstContact->at.y);
    EXPECT_EQ(card.contact->pastLandingEnd, on.pastLandingEnd);
    EXPECT_EQ(card.contact->sideways, on.sideways);
    // Heading along runway 4, the plane is as far off runway 7's way as the two
    // runways' ways lie apart.
    const double apart = world::headingDifference(world::headingTo(other.end, other.start),
                                                  world::headingTo(runway.end, runway.start));
    EXPECT_NEAR(card.contact->headingOff, apart, 1e-9);
}

TEST(Verdict, IsJudgedByTheGuessesInForce) {
    world::Assumptions assumptions;
    assumptions.hardSink = 1.0;
    const sim::JudgingLimits judged = sim::judgingLimits(assumptions, 4.0);
    EXPECT_EQ(judged.hardSink, 1.0);
    EXPECT_EQ(judged.parkedWithin, 4.0);
}

world::FlightLog wreckedShortOnWater() {
    world::FlightLog log = flightWith({-150, 20, 4.2, Damage::Sink}, length - 30);
    log.lowestClearance = 3.5;
    log.firstContact->onSurface = false;
    log.firstContact->onWater = true;
    log.firstContact->gearDown = false;
    return log;
}

// Each figure of the scorecard comes from the contact, measured on the runway
// landed at, and the rest from that runway's start point; written and read
// back, the card is the same.
TEST(Scorecard, CarriesEveryFigureOfTheContactThroughItsFile) {
    const sim::Scorecard card = sim::scoreLanding(wreckedShortOnWater(), runway, limits);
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
    EXPECT_EQ(contact.damage, Damage::Sink);
    EXPECT_EQ(card.restSeconds, 90.0);
    EXPECT_NEAR(*card.restDistance, 30.0, 1e-6);
    EXPECT_TRUE(card.leftRest);
    EXPECT_EQ(card.verdict, Verdict::WreckedShort);

    const sim::Scorecard read = sim::readScorecard(sim::scorecardJson(card), "card.json");
    EXPECT_EQ(read.verdict, card.verdict);
    EXPECT_EQ(read.lowestClearance, card.lowestClearance);
    ASSERT_TRUE(read.contact.has_value());
    EXPECT_EQ(read.contact->pastLandingEnd, contact.pastLandingEnd);
    EXPECT_EQ(read.contact->onWater, true);
    EXPECT_EQ(read.contact->damage, Damage::Sink);
    EXPECT_EQ(read.restDistance, card.restDistance);
    EXPECT_EQ(read.leftRest, card.leftRest);
}

TEST(Scorecard, AWordNoTableHasIsRefusedNamingTheFile) {
    const nlohmann::ordered_json good =
        sim::scorecardJson(sim::scoreLanding(wreckedShortOnWater(), runway, limits));
    nlohmann::ordered_json badVerdict = good;
    badVerdict["verdict"] = "landed-ish";
    nlohmann::ordered_json badDamage = good;
    badDamage["first_contact"]["damage"] = "dent";
    for (const nlohmann::ordered_json& card : {badVerdict, badDamage}) {
        try {
            sim::readScorecard(card, "runs/summary.json");
            ADD_FAILURE() << card.dump();
        } catch (const sim::InputError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("runs/summary.json: "))
                << error.what();
        }
    }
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
    world::FlightLog log = flightWith({-150, 20, 4.2, Damage::Sink}, length - 30);
    log.lowestClearance = 3.5;
    log.firstContact->onWater = true;
    log.firstContact->slope = 12.5;
    log.firstContact->headingOff = -8.25;
    const std::vector<std::string> header = fieldsOf(sim::scorecardCsvHeader);
    const std::vector<std::string> line =
        fieldsOf(sim::scorecardCsvLine(7, 3, sim::scoreLanding(log, runway, limits)));
    ASSERT_EQ(line.size(), header.size());
    const std::string verdict = sim::verdictName(Verdict::WreckedShort);
    const std::string damage = world::damageName(Damage::Sink);
    const std::vector<std::string> expected = {
        "7",    "3",    verdict, "3.50", "60.00", "4", "-150.0", "20.0", "1",     "1",    "4.20",
        "12.5", "-8.2", "30.00", "-2.5", "-3.0",  "1", "1",      damage, "90.00", "30.0", "1"};
    for (std::size_t i = 0; i < header.size(); ++i) {
        EXPECT_EQ(line[i], expected[i]) << header[i];
    }

    const std::vector<std::string> empty =
        fieldsOf(sim::scorecardCsvLine(7, 4, sim::scoreLanding(stillFlying(), runway, limits)));
    ASSERT_EQ(empty.size(), header.size());
    EXPECT_EQ(empty[2], sim::verdictName(Verdict::NoTouchdown));
    EXPECT_EQ(empty[3], "120.00");
    for (std::size_t i = 4; i < empty.size(); ++i) {
        EXPECT_EQ(empty[i], "") << header[i];
    }
}

TEST(Scorecard, APlaneThatNeverFlewOrNeverCameDownHasNoTouchdown) {
    EXPECT_EQ(sim::judge(world::FlightLog{}, runway, limits), Verdict::NoTouchdown);

    const sim::Scorecard card = sim::scoreLanding(stillFlying(), runway, limits);
    EXPECT_EQ(card.verdict, Verdict::NoTouchdown);
    EXPECT_EQ(card.lowestClearance, 120.0);
    EXPECT_FALSE(card.contact.has_value());
    EXPECT_FALSE(card.restSeconds.has_value());
}

// The plugin never read the hand-over: whatever became of the plane, the
// autopilot never flew it.
TEST(Scorecard, APlaneItsPilotWasNeverSentOffWasNotStarted) {
    EXPECT_EQ(
        sim::judge(flightWith({300, 0, 1.0, Damage::None}, length - 10, false), runway, limits),
        Verdict::NotStarted);
    EXPECT_EQ(sim::judge(stillFlying(false), runway, limits), Verdict::NotStarted);
}

} // namespace
