// The guided landing keeps the autopilot's custody rules: a plane on the ground
// is not flown, taking the controls back ends it, an aircraft gone ends it, and
// once at rest the plane is left alone.

#include "host/stand_in.h"
#include "sim/outputs/output_file.h"
#include "sim/run/run.h"
#include "sim/scenario/scenario.h"
#include "tests/sim/run/scenario_test.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using sim_testing::ScenarioTest;

// One row for each custody rule: a scenario with the guided landing chosen in its ini, the stage
// records the landing must log, and how late it may still steer.
struct CustodyCase {
    const char* name;
    const char* scenario;
    // The guided landing's log records, in order.
    std::vector<std::string> records;
    // The last second at which the plugin may still set the plane's velocity;
    // negative: never.
    double lastWrite;
};

// Names a failing row by its name instead of dumping its fields.
void PrintTo(const CustodyCase& row, std::ostream* out) { *out << row.name; }

class GuidedCustodyTest : public ScenarioTest, public testing::WithParamInterface<CustodyCase> {};

TEST_P(GuidedCustodyTest, FliesOnlyWhileItHoldsThePlane) {
    runText(GetParam().scenario);
    // A stage's record goes on with its figures after a colon.
    std::vector<std::string> records;
    for (const std::string& line : logLines()) {
        // A line with no colon keeps its whole text as head, so a record with no figures still
        // matches.
        const std::string head = line.substr(0, line.find(':'));
        for (const char* text : {"guided approach", "guided landing needs a plane in the air",
                                 "landing cancelled", "guided at rest"}) {
            // Only the four stage records are kept, in the order they were logged; every other log
            // line is skipped.
            if (head == text) {
                records.push_back(head);
            }
        }
    }
    EXPECT_EQ(records, GetParam().records);
    double last = -1.0;
    for (const std::vector<std::string>& call : trace()) {
        if (call.size() > 2 && call[2] == "SET_ENTITY_VELOCITY") {
            // The first field is the frame; at 60 frames a second, frame 666 is 11.1 seconds.
            last = std::stod(call[0]) / 60.0;
        }
    }
    // A row with a negative limit wants no write at all, so last stays -1. Any other row needs at
    // least one write, and none later than its limit.
    if (GetParam().lastWrite < 0.0) {
        EXPECT_LT(last, 0.0);
    } else {
        EXPECT_LE(last, GetParam().lastWrite);
        EXPECT_GT(last, 0.0);
    }
}

// The 11.1-second limit in the last two rows leaves six frames past the 11-second event for the
// plugin to let go of the plane.
INSTANTIATE_TEST_SUITE_P(
    Table, GuidedCustodyTest,
    testing::Values(CustodyCase{"OnTheGroundNotFlown",
                                R"({ "seconds": 10, "ini": "51\nlanding=guided\n",
                         "vehicles": [ { "id": "plane", "model": "trainer",
                                         "at": [-1200, -2900, 14], "heading": 0 } ],
                         "player": { "vehicle": "plane", "seat": -1 },
                         "events": [ { "at": 1.0, "control": 51 } ] })",
                                {"guided landing needs a plane in the air"},
                                -1.0},
                    CustodyCase{"ControlsTakenBack",
                                R"({ "seconds": 30, "ini": "51\nlanding=guided\n",
                         "vehicles": [ { "id": "plane", "model": "duster",
                                         "at": [4290, 3075, 341], "heading": 90, "speed": 45 } ],
                         "player": { "vehicle": "plane", "seat": -1 },
                         "events": [ { "at": 1.0, "control": 51 },
                                     { "at": 11.0, "control": 51 } ] })",
                                {"guided approach", "landing cancelled"},
                                11.1},
                    CustodyCase{"AircraftGone",
                                R"({ "seconds": 30, "ini": "51\nlanding=guided\n",
                         "vehicles": [ { "id": "plane", "model": "duster",
                                         "at": [4290, 3075, 341], "heading": 90, "speed": 45 } ],
                         "player": { "vehicle": "plane", "seat": -1 },
                         "events": [ { "at": 1.0, "control": 51 },
                                     { "at": 11.0, "delete": "plane" } ] })",
                                {"guided approach"},
                                11.1}),
    [](const auto& info) { return info.param.name; });

// The script started again with the default landing in Volmira.ini: the
// guided landing under way is custody's, and flies on as it began.
TEST_F(ScenarioTest, AGuidedLandingFliesOnThroughARestartWithTheDefaultChosen) {
    const char* const scenario = R"({ "seconds": 12, "ini": "51\nlanding=guided\n",
        "vehicles": [ { "id": "plane", "model": "duster",
                        "at": [4290, 3075, 341], "heading": 90, "speed": 45 } ],
        "player": { "vehicle": "plane", "seat": -1 },
        "events": [ { "at": 1.0, "control": 51 } ] })";
    sim::RunOptions options;
    bool restarted = false;
    // Only once, on the first watch at 5 seconds or later: the ini is rewritten without its
    // landing line and the script is restarted mid-approach.
    options.watch = [&](const world::World& world, const std::vector<host::NativeCall>&) {
        if (!restarted && world.seconds() >= 5.0) {
            sim::OutputFile("Volmira.ini").write("51\n");
            host::restartScript();
            restarted = true;
        }
    };
    summary = sim::runScenario(sim::parseScenario(scenario, "test.json"), out(), options);
    ASSERT_TRUE(restarted);
    // Only the restarted script's two lines are expected, so the log before the restart does not
    // show here.
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"before landing and change seat", "control 51"}))
        << "the restarted script's log, which names no landing";
    double last = -1.0;
    for (const std::vector<std::string>& call : trace()) {
        // As in the table test, the frame of each velocity write is turned into seconds at 60
        // frames a second.
        if (call.size() > 2 && call[2] == "SET_ENTITY_VELOCITY") {
            last = std::stod(call[0]) / 60.0;
        }
    }
    // A velocity write after 11 seconds shows that the guided landing still steers the plane long
    // after the restart at 5.
    EXPECT_GT(last, 11.0);
}

} // namespace
