// Another run read back to be drawn beside this one: its plane's track alone,
// in the air until its first contact and on the ground from it on, the
// contact and verdict its summary gives, and the landing its log names.

#include "sim/outputs/beside_run.h"
#include "tests/support/plugin_fixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr const char* track = "time,id,x,y,z,heading,speed\n"
                              "0.00,plane,0,0,300,0,60\n"
                              "0.00,car,5,5,0,0,0\n"
                              "1.00,plane,0,60,250,0,60\n"
                              "2.00,plane,0,120,200,0,60\n"
                              "3.00,plane,0,180,200,0,40\n";

constexpr const char* touchedAtTwo = R"({ "entities": { "plane": { "flight": {
    "first_contact": { "seconds": 2.0, "position": [0, 120, 200], "runway": 4,
                       "past_landing_end": 35.5, "sideways": -1.25, "sink": 0.75 },
    "verdict": "landed" } } } })";

constexpr const char* neverTouched = R"({ "entities": { "plane": { "flight": {} } } })";

struct Row {
    const char* name;
    std::string log;
    const char* summary;
    const char* landing;
    std::vector<bool> airborne;
    const char* verdict;
};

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
    ASSERT_EQ(run.track.size(), row.airborne.size()) << "the plane's samples, not the car's";
    for (std::size_t i = 0; i < run.track.size(); ++i) {
        EXPECT_EQ(run.track[i].airborne, row.airborne[i]) << "at " << run.track[i].time << " s";
    }
    EXPECT_DOUBLE_EQ(run.track[2].position.y, 120.0);
    if (run.contact) {
        EXPECT_DOUBLE_EQ(run.contact->seconds, 2.0);
        EXPECT_DOUBLE_EQ(run.contact->at.y, 120.0);
        EXPECT_EQ(run.contact->runway, 4);
        EXPECT_DOUBLE_EQ(run.contact->pastLandingEnd, 35.5);
        EXPECT_DOUBLE_EQ(run.contact->sideways, -1.25);
        EXPECT_DOUBLE_EQ(run.contact->sink, 0.75);
    }
}

std::string logWithGuidedAfter(int records) {
    std::string log;
    for (int i = 0; i < records; ++i) {
        log += "a record\n";
    }
    return log + "landing guided\n";
}

const Row rows[] = {
    {"OnTheGroundFromItsFirstContact",
     "landing guided\n",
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
    {"GuidedNamedAmongTheStartUpRecords",
     logWithGuidedAfter(63),
     neverTouched,
     "guided",
     {true, true, true, true},
     ""},
    {"GuidedNamedOnlyAfterStartUp",
     logWithGuidedAfter(64),
     neverTouched,
     "default",
     {true, true, true, true},
     ""},
    {"ALogWrittenOnWindows",
     "landing guided\r\n",
     neverTouched,
     "guided",
     {true, true, true, true},
     ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, BesideRunTest, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
