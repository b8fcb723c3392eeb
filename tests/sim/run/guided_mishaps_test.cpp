// What the game does to a plane without being asked, flown through by the
// guided landing: a wreck ends it, a plane that stops answering the writes is
// waited for and then let go, broken gear is said and landed on; and no write
// is ever faster than half again the plane's top speed.

#include "game/natives.h"
#include "host/stand_in.h"
#include "host/world/world.h"
#include "sim/assumptions/world_settings.h"
#include "sim/run/run.h"
#include "sim/scenario/scenario.h"
#include "tests/sim/run/scenario_test.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using sim_testing::ScenarioTest;

constexpr const char* wrecked = "guided landing ended: the plane is wrecked";
constexpr const char* unanswered =
    "guided landing ended: the velocity has not followed the writes for 10 s";
constexpr const char* gearBroken = "guided gear broken, landing on";

struct MishapCase {
    const char* name;
    const char* model;
    double seconds;
    // Events after the press at 1 s, as the scenario's JSON gives them.
    const char* events;
    std::vector<std::string> settings;
    std::vector<std::string> records;
    // The last velocity written falls in [from, to] seconds.
    double lastWriteFrom;
    double lastWriteTo;
};

void PrintTo(const MishapCase& row, std::ostream* out) { *out << row.name; }

class GuidedMishapTest : public ScenarioTest, public testing::WithParamInterface<MishapCase> {};

TEST_P(GuidedMishapTest, EndsOrFliesOnAndNeverWritesPastTheBound) {
    const MishapCase& row = GetParam();
    const std::string scenario = R"({ "seconds": )" + std::to_string(row.seconds) +
                                 R"(, "ini": "51\nlanding=guided\n",
        "vehicles": [ { "id": "plane", "model": ")" +
                                 std::string(row.model) + R"(",
                        "at": [4290, 3075, 341], "heading": 90, "speed": 45 } ],
        "player": { "vehicle": "plane", "seat": -1 },
        "events": [ { "at": 1.0, "control": 51 })" +
                                 row.events + "] }";
    sim::RunOptions options;
    for (const std::string& setting : row.settings) {
        sim::assume(options.settings, setting);
    }
    options.settings.framesPerSecondChosen = !row.settings.empty();
    double fastestShare = 0.0;
    double lastWrite = -1.0;
    options.watch = [&](const world::World& world, const std::vector<host::NativeCall>& calls) {
        for (const host::NativeCall& call : calls) {
            if (call.hash != natives::SET_ENTITY_VELOCITY.hash) {
                continue;
            }
            const world::Entity* plane = world.find(call.handleArg(0));
            ASSERT_NE(plane, nullptr);
            const double speed = std::hypot(call.floatArg(1), call.floatArg(2), call.floatArg(3));
            fastestShare = std::max(fastestShare, speed / plane->vehicleModel->cruise);
            lastWrite = world.seconds();
        }
    };
    summary = sim::runScenario(sim::parseScenario(scenario, "test.json"), out(), options);
    EXPECT_EQ(logLinesAmong({wrecked, unanswered, gearBroken}), row.records);
    EXPECT_LE(fastestShare, 1.5);
    EXPECT_GE(lastWrite, row.lastWriteFrom);
    EXPECT_LE(lastWrite, row.lastWriteTo);
}

INSTANTIATE_TEST_SUITE_P(
    Table, GuidedMishapTest,
    testing::Values(MishapCase{"WreckedMidApproach",
                               "duster",
                               20,
                               R"(, { "at": 10.0, "wreck": "plane" })",
                               {},
                               {wrecked},
                               9.9,
                               10.1},
                    // Frozen while its collision streams in: the landing waits and flies on.
                    MishapCase{"FrozenForSomeSeconds",
                               "duster",
                               40,
                               R"(, { "at": 5.0, "freeze": "plane", "for": 4 })",
                               {},
                               {},
                               39.0,
                               40.0},
                    MishapCase{"FrozenForGood",
                               "duster",
                               40,
                               R"(, { "at": 5.0, "freeze": "plane", "for": 39 })",
                               {},
                               {unanswered},
                               14.0,
                               16.5},
                    // The game holding the plane faster than the landing asks, whatever it
                    // writes: the correction stays bounded and the landing flies on.
                    MishapCase{"HeldFasterThanWritten",
                               "duster",
                               60,
                               "",
                               {"writtenVelocityFrameShare=1", "planeMinimumSpeedShare=0.6"},
                               {},
                               59.0,
                               60.0},
                    // Retractable gear, broken before it is lowered.
                    MishapCase{"GearBroken",
                               "miljet",
                               20,
                               R"(, { "at": 0.5, "breakGear": "plane" })",
                               {},
                               {gearBroken},
                               19.0,
                               20.0}),
    [](const auto& info) { return info.param.name; });

} // namespace
