// An attitude set on an aircraft in flight takes effect and its pilot takes it
// back over the assumed time; a plane placed in flight has the gear the
// scenario or the assumed reading gives it.

#include "game/natives.h"
#include "host/stand_in.h"
#include "host/world/assumptions.h"
#include "sim/scenario/cast.h"
#include "sim/scenario/scenario.h"
#include "tests/host/world/world_test.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

class AttitudeAndGearTest : public sim_testing::WorldTest {
  protected:
    Vector3 rotationOf(world::Handle handle) {
        Vector3 rotation{};
        runOnScriptFiber([&] { rotation = natives::GET_ENTITY_ROTATION(handle, 0); });
        return rotation;
    }
};

TEST_F(AttitudeAndGearTest, RotationInFlightTakesEffectAndDiesAwayOverTheRecoveryTime) {
    host::setFrameHook([this] { world.step(); });
    struct Row {
        double recovery; // s
        int frames;      // after the rotation
        double rollLeft; // share of the 20 degrees set
    };
    // At 60 frames a second what is left after n frames is (1 - 1/(60 T))^n.
    const Row rows[] = {{1.0, 0, 1.0},
                        {1.0, 60, std::pow(1.0 - 1.0 / 60.0, 60)},
                        {2.0, 60, std::pow(1.0 - 1.0 / 120.0, 60)},
                        {0.5, 600, 0.0}};
    for (const Row& row : rows) {
        world::Assumptions assumptions;
        assumptions.attitudeRecovery = row.recovery;
        remake({assumptions});
        // Level flight with no task: the pilot holds pitch and roll at 0.
        const world::Handle plane = spawn("trainer", {0, 0, 300}, 0.0, 50.0).handle;
        runOnScriptFiber([&] { natives::SET_ENTITY_ROTATION(plane, 5.0f, 20.0f, 0.0f, 0, 1); });
        host::runFrames(static_cast<std::uint64_t>(row.frames));
        const Vector3 rotation = rotationOf(plane);
        // Reading it back takes a frame of its own.
        const double keptPerFrame = 1.0 - 1.0 / (60.0 * row.recovery);
        EXPECT_NEAR(rotation.y, 20.0 * row.rollLeft * keptPerFrame, 1e-3) << row.recovery;
        EXPECT_NEAR(rotation.x, 5.0 * row.rollLeft * keptPerFrame, 1e-3) << row.recovery;
        world.remove(plane);
    }
}

TEST_F(AttitudeAndGearTest, LevellingEveryFrameKeepsATurningPlaneLevel) {
    host::setFrameHook([this] { world.step(); });
    for (const bool levels : {false, true}) {
        world::Entity& plane = spawn("trainer", {0, 0, 300}, 0.0, 50.0);
        const world::Handle planeHandle = plane.handle;
        const world::Handle pilot = driverFor(plane).handle;
        double steepest = 0.0;
        runOnScriptFiber([&] {
            // A target behind: the pilot turns at its steepest bank.
            natives::TASK_PLANE_MISSION(pilot, planeHandle, 0, 0, 0.0f, -5000.0f, 300.0f, 4, 50.0f,
                                        10.0f, -1.0f, 300.0f, 0.0f, natives::TRUE);
            for (int frame = 0; frame < 120; ++frame) {
                if (levels) {
                    const float heading = natives::GET_ENTITY_HEADING(planeHandle);
                    natives::SET_ENTITY_ROTATION(planeHandle, 0.0f, 0.0f, heading, 0, 1);
                }
                scriptWait(0);
                // The pilot banks into the turn on the first frame, before any levelling.
                if (frame >= 10) {
                    steepest =
                        std::max(steepest, std::abs(static_cast<double>(
                                               natives::GET_ENTITY_ROTATION(planeHandle, 0).y)));
                }
            }
        });
        host::runFrames(130);
        if (levels) {
            EXPECT_LT(steepest, 2.0);
        } else {
            EXPECT_GT(steepest, 20.0);
        }
        world.remove(planeHandle);
    }
}

TEST_F(AttitudeAndGearTest, APlanePlacedInFlightHasTheGearTheScenarioOrTheReadingGives) {
    struct Row {
        world::SpawnGear reading;
        const char* scenarioGear; // null: the scenario does not say
        double height;
        int state; // GET_LANDING_GEAR_STATE: 0 deployed, 4 retracted
    };
    const Row rows[] = {
        {world::SpawnGear::down, nullptr, 300.0, 0}, {world::SpawnGear::up, nullptr, 300.0, 4},
        {world::SpawnGear::down, "up", 300.0, 4},    {world::SpawnGear::up, "down", 300.0, 0},
        {world::SpawnGear::up, nullptr, 0.0, 0},     {world::SpawnGear::down, "up", 0.0, 0},
    };
    for (const Row& row : rows) {
        world::Assumptions assumptions;
        assumptions.spawnGear = row.reading;
        const std::string gear = row.scenarioGear != nullptr
                                     ? std::string(R"(, "gear": ")") + row.scenarioGear + "\""
                                     : std::string();
        const sim::Scenario scenario = sim::parseScenario(
            R"({ "seconds": 1, "vehicles": [ { "id": "jet", "model": "airliner", "at": [0, 0, )" +
                std::to_string(row.height) + "]" + gear + " } ] }",
            "gear.json");
        world::World placed({assumptions});
        const sim::Cast cast = sim::populate(placed, scenario);
        EXPECT_EQ(placed.find(cast.at("jet"))->gear.state(), row.state)
            << static_cast<int>(row.reading) << " " << (row.scenarioGear ? row.scenarioGear : "-")
            << " at " << row.height;
    }
}

} // namespace
