// Another run read back to be drawn beside this one: its plane's track alone,
// in the air until its first contact and on the ground from it on, the
// contact, verdict and landing its summary gives.

#include "sim/checks/input_error.h"
#include "sim/outputs/beside_run.h"
#include "tests/support/plugin_fixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Four plane rows and one car row at 0.00 s. Only the plane's samples should come back, so the
// track has four entries, and the third (t = 2.00) is at y = 120.
constexpr const char* track = "time,id,x,y,z,heading,speed\n"
                              "0.00,plane,0,0,300,0,60\n"
                              "0.00,car,5,5,0,0,0\n"
                              "1.00,plane,0,60,250,0,60\n"
                              "2.00,plane,0,120,200,0,60\n"
                              "3.00,plane,0,180,200,0,40\n";

// The first contact is at 2.0 s, the time of the third plane sample. So samples at 0 and 1 s are
// airborne, and those at 2 and 3 s are on the ground.
constexpr const char* touchedAtTwo = R"({ "landing": "guided", "entities": { "plane": { "flight": {
    "first_contact": { "seconds": 2.0, "position": [0, 120, 200], "runway": 4,
                       "past_landing_end": 35.5, "sideways": -1.25, "sink": 0.75 },
    "verdict": "landed" } } } })";

// With no first_contact in flight, every sample stays airborne, and the verdict read back is
// expected to be empty.
constexpr const char* neverTouched =
    R"({ "landing": "default", "entities": { "plane": { "flight": {} } } })";

// Each row holds the files written into run/ (log, summary), then the expected landing, the
// airborne flag per plane sample in time order, and the verdict.
struct Row {
    const char* name;
    std::string log;
    const char* summary;
    const char* landing;
    std::vector<bool> airborne;
    const char* verdict;
};

// Shows the row's name in gtest output instead of its bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class BesideRunTest : public testing_support::PluginTest,
                      public testing::WithParamInterface<Row> {};

TEST_P(BesideRunTest, ReadsThePlanesTrackContactAndLanding) {
    const Row& row = GetParam();
    std::filesystem::create_directory(workDirectory / "run");
    writeFile("run/Volmira.log", row.log);
    writeFile("run/track.csv", track);
    writeFile("run/summary.json", row.summary);

    const sim::BesideRun run = sim::readBesideRun(workDirectory / "run", "plane");

    EXPECT_EQ(run.landing, row.landing);
    EXPECT_EQ(run.verdict, row.verdict);
    // Asserted rather than expected, so the loop and the index 2 below never read past the track.
    ASSERT_EQ(run.track.size(), row.airborne.size()) << "the plane's samples, not the car's";
    for (std::size_t i = 0; i < run.track.size(); ++i) {
        EXPECT_EQ(run.track[i].airborne, row.airborne[i]) << "at " << run.track[i].time << " s";
    }
    EXPECT_DOUBLE_EQ(run.track[2].position.y, 120.0);
    // The figures are compared only when a contact was read; they match touchedAtTwo's
    // first_contact, so a row with a contact must use that summary.
    if (run.contact) {
        EXPECT_DOUBLE_EQ(run.contact->seconds, 2.0);
        EXPECT_DOUBLE_EQ(run.contact->at.y, 120.0);
        EXPECT_EQ(run.contact->runway, 4);
        EXPECT_DOUBLE_EQ(run.contact->pastLandingEnd, 35.5);
        EXPECT_DOUBLE_EQ(run.contact->sideways, -1.25);
        EXPECT_DOUBLE_EQ(run.contact->sink, 0.75);
    }
}

const Row rows[] = {
    {"OnTheGroundFromItsFirstContact",
     "",
     touchedAtTwo,
     "guided",
     {true, true, false, false},
     "landed"},
    {"InTheAirThroughoutWithoutAContact",
     "",
     neverTouched,
     "default",
     {true, true, true, true},
     ""},
    // The log is the plugin's, not a record of the run: what it says is not read.
    {"TheSummaryNotTheLogSaysTheLanding",
     "landing guided\n",
     neverTouched,
     "default",
     {true, true, true, true},
     ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, BesideRunTest, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

using BesideRunRefusal = testing_support::PluginTest;

// The summary has entities but no "landing" key, and no log is written; reading must throw
// InputError.
TEST_F(BesideRunRefusal, ASummaryWithoutTheLandingIsRefused) {
    std::filesystem::create_directory(workDirectory / "run");
    writeFile("run/track.csv", track);
    writeFile("run/summary.json", R"({ "entities": { "plane": { "flight": {} } } })");
    EXPECT_THROW(sim::readBesideRun(workDirectory / "run", "plane"), sim::InputError);
}

} // namespace
