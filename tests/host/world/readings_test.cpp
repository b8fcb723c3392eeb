// Each reading of a behaviour the references leave open changes that behaviour
// and nothing else: the same task, flown under each reading.

#include "game/natives.h"
#include "host/stand_in.h"
#include "host/world/assumptions.h"
#include "tests/host/world/world_test.h"

#include <gtest/gtest.h>

namespace {

class ReadingsTest : public sim_testing::WorldTest {
  protected:
    // Far from every airfield, where the ground is the sea-level plain.
    static constexpr float east = 20000.0f;

    // A plane flying north at 300 m with its pilot; answers the pilot.
    world::Handle flyingPlane(const char* model, world::Handle& plane) {
        plane = spawn(model, {east, 0, 300}, 0.0, 50.0).handle;
        return driverFor(*world.find(plane)).handle;
    }

    // A trainer flying at 300 m told to park 5 km north at `height`, a minute
    // later; answers the plane.
    world::Handle parkedAfterAMinute(float height) {
        world::Handle plane = 0;
        const world::Handle pilot = flyingPlane("trainer", plane);
        runOnScriptFiber([&] {
            natives::TASK_VEHICLE_PARK(pilot, plane, east, 5000.0f, height, 0.0f, 1, 20.0f,
                                       natives::TRUE);
        });
        host::runFrames(60 * 60);
        return plane;
    }
};

TEST_F(ReadingsTest, ParkInAirSettlesOrWaitsForTheGround) {
    host::setFrameHook([this] { world.step(); });
    struct Row {
        world::ParkInAir reading;
        bool onTheGround;
    };
    for (const Row row :
         {Row{world::ParkInAir::settle, true}, Row{world::ParkInAir::waitForGround, false}}) {
        world::Assumptions assumptions;
        assumptions.parkInAir = row.reading;
        remake({assumptions});
        const world::Handle plane = parkedAfterAMinute(0.0f);
        const world::Entity& flown = *world.find(plane);
        EXPECT_EQ(!flown.airborne, row.onTheGround) << static_cast<int>(row.reading);
        if (!row.onTheGround) {
            EXPECT_NEAR(flown.position.z, 300.0, 0.5) << "flies on level";
        }
        world.remove(plane);
    }
}

// Settling comes down onto the ground under the plane, whatever height the park
// point is given at: a point 100 m up over the plain would otherwise hold the
// plane there for ever.
TEST_F(ReadingsTest, ParkInAirSettlesOntoTheGroundNotThePointsHeight) {
    host::setFrameHook([this] { world.step(); });
    EXPECT_FALSE(world.find(parkedAfterAMinute(100.0f))->airborne);
}

TEST_F(ReadingsTest, PlaneMissionHeightClimbsTowardTheCeilingOrHoldsTheTargetsHeight) {
    host::setFrameHook([this] { world.step(); });
    struct Row {
        world::PlaneMissionHeight reading;
        bool climbs;
    };
    for (const Row row : {Row{world::PlaneMissionHeight::climbTowardCeiling, true},
                          Row{world::PlaneMissionHeight::holdTargetHeight, false}}) {
        world::Assumptions assumptions;
        assumptions.planeMissionHeight = row.reading;
        remake({assumptions});
        world::Handle plane = 0;
        const world::Handle pilot = flyingPlane("airliner", plane);
        // The landing leg as the plugin gives it: 2.0 and 0.0 in the two int slots.
        runOnScriptFiber([&] {
            natives::TASK_PLANE_MISSION(pilot, plane, 0, 0, east, 50000.0f, 100.0f, 4, 50.0f, 10.0f,
                                        -1.0f, 2.0f, 0.0f, natives::FALSE);
        });
        host::runFrames(60 * 60);
        const double height = world.find(plane)->position.z;
        if (row.climbs) {
            EXPECT_GT(height, 400.0);
        } else {
            EXPECT_NEAR(height, 100.0, 1.0);
        }
        world.remove(plane);
    }
}

TEST_F(ReadingsTest, FrameRateSetsTheFrameTimeOfTheWorldAndTheClock) {
    remake({{}, 30});
    const std::uint64_t tickBefore = host::currentTick();
    host::setFrameHook([this] { world.step(); });
    world::Handle plane = 0;
    flyingPlane("trainer", plane);
    host::runFrames(30);
    EXPECT_NEAR(world.seconds(), 1.0, 1e-12);
    EXPECT_EQ(host::currentTick() - tickBefore, 1000U);
    // A plane flying straight covers the same ground in a second at any frame rate.
    EXPECT_NEAR(world.find(plane)->position.y, 50.0, 1e-9);
}

} // namespace
