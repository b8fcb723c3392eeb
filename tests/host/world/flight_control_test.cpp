// What the world does for a script that flies a plane itself: a velocity set
// before the frame, rotation orders, the halt, the ground found only near the
// player, a pilot left without a task, and turbulence.

#include "game/natives.h"
#include "host/stand_in.h"
#include "host/world/assumptions.h"
#include "tests/host/world/world_test.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

class FlightControlTest : public sim_testing::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        host::setFrameHook([this] { world.step(); });
    }

    void remakeWith(const world::Assumptions& assumptions) {
        remake({assumptions});
        host::setFrameHook([this] { world.step(); });
    }
};

// Two planes alike, one given its velocity through the native and the other
// the same velocity set in place: after a frame the first keeps the written
// velocity and the share of the frame's dynamics the second shows in full.
TEST_F(FlightControlTest, AWrittenVelocityKeepsAllButItsShareOfTheFramesDynamics) {
    for (const double share : {0.0, 0.5, 1.0}) {
        world::Assumptions assumptions;
        assumptions.writtenVelocityFrameShare = share;
        assumptions.pilotWithoutTask = world::PilotWithoutTask::letsGo;
        remakeWith(assumptions);
        const world::Handle written = spawn("trainer", {0, 0, 500}, 0.0, 40.0).handle;
        const world::Handle twinHandle = spawn("trainer", {1000, 0, 500}, 0.0, 40.0).handle;
        // Both set on the script's turn, before the next frame; heading 0 faces +y.
        double heightBefore = 0.0;
        runOnScriptFiber([&] {
            world.find(twinHandle)->speed = 30.0;
            world.find(twinHandle)->verticalSpeed = -2.0;
            natives::SET_ENTITY_VELOCITY(written, 0.0f, 30.0f, -2.0f);
            heightBefore = world.find(written)->position.z;
        });
        host::runFrames(1);
        const world::Entity& afterWrite = *world.find(written);
        const world::Entity& afterTwin = *world.find(twinHandle);
        EXPECT_NEAR(afterWrite.speed, 30.0 + share * (afterTwin.speed - 30.0), 1e-9) << share;
        EXPECT_NEAR(afterWrite.verticalSpeed, -2.0 + share * (afterTwin.verticalSpeed + 2.0), 1e-9)
            << share;
        EXPECT_NEAR(afterWrite.position.z, heightBefore + afterWrite.verticalSpeed / 60.0, 1e-9)
            << share;
        // Only the frame it was written in.
        EXPECT_FALSE(afterWrite.velocityWritten);
    }
}

TEST_F(FlightControlTest, TheVelocityReadBackIsTheOneWrittenInWorldAxes) {
    const world::Handle plane = spawn("trainer", {0, 0, 500}, 90.0, 40.0).handle;
    Vector3 velocity{};
    runOnScriptFiber([&] {
        natives::SET_ENTITY_VELOCITY(plane, -20.0f, 5.0f, 1.5f);
        velocity = natives::GET_ENTITY_VELOCITY(plane);
    });
    EXPECT_NEAR(velocity.x, -20.0f, 1e-4f);
    EXPECT_NEAR(velocity.y, 5.0f, 1e-4f);
    EXPECT_NEAR(velocity.z, 1.5f, 1e-4f);
    // Along the heading (90: -x) and across it.
    EXPECT_NEAR(world.find(plane)->speed, 20.0, 1e-4);
}

struct OrderRow {
    float pitch;
    float roll;
    float yaw;
};

TEST_F(FlightControlTest, AnAttitudeSetInOneOrderReadsBackTheSameInThatOrder) {
    const OrderRow rows[] = {{0, 0, 30}, {10, 0, 200}, {0, -20, 45}, {8, 25, 300}, {-15, 40, 95}};
    const world::Handle plane = spawn("trainer", {0, 0, 500}, 0.0, 40.0).handle;
    for (const OrderRow& row : rows) {
        for (int order = 0; order < 6; ++order) {
            // Orders 1 and 3 turn about z second: their yaw lies within 90 degrees
            // either side, and a wider one reads back as another triple.
            const bool yawInTheMiddle = order == 1 || order == 3;
            if (yawInTheMiddle &&
                std::fabs(row.yaw > 180.0f ? row.yaw - 360.0f : row.yaw) > 80.0f) {
                continue;
            }
            Vector3 read{};
            runOnScriptFiber([&] {
                natives::SET_ENTITY_ROTATION(plane, row.pitch, row.roll, row.yaw, order, 1);
                read = natives::GET_ENTITY_ROTATION(plane, order);
            });
            const float yaw = row.yaw > 180.0f ? row.yaw - 360.0f : row.yaw;
            EXPECT_NEAR(read.x, row.pitch, 1e-3f) << order;
            EXPECT_NEAR(read.y, row.roll, 1e-3f) << order;
            EXPECT_NEAR(read.z, yaw, 1e-3f) << order;
        }
    }
}

// Pitch and roll together compose differently in orders 0 and 2; a lone
// angle does not. Under allAsZero every order is order 0.
TEST_F(FlightControlTest, OrderTwoIsTurnedIntoTheWorldsOrderUnlessEveryOrderReadsAsZero) {
    for (const auto reading :
         {world::RotationOrders::asDocumented, world::RotationOrders::allAsZero}) {
        world::Assumptions assumptions;
        assumptions.rotationOrders = reading;
        remakeWith(assumptions);
        const world::Handle plane = spawn("trainer", {0, 0, 500}, 0.0, 40.0).handle;
        Vector3 lone{};
        Vector3 both{};
        runOnScriptFiber([&] {
            natives::SET_ENTITY_ROTATION(plane, 0.0f, 30.0f, 60.0f, 2, 1);
            lone = natives::GET_ENTITY_ROTATION(plane, 0);
            natives::SET_ENTITY_ROTATION(plane, 30.0f, 30.0f, 60.0f, 2, 1);
            both = natives::GET_ENTITY_ROTATION(plane, 0);
        });
        EXPECT_NEAR(lone.y, 30.0f, 1e-3f);
        EXPECT_NEAR(lone.z, 60.0f, 1e-3f);
        const bool same = std::fabs(both.x - 30.0f) < 1e-3f && std::fabs(both.y - 30.0f) < 1e-3f;
        EXPECT_EQ(same, reading == world::RotationOrders::allAsZero);
    }
}

TEST_F(FlightControlTest, TheHaltStopsAVehicleOnTheGroundWithinItsShareOfTheDistance) {
    struct Row {
        double share;
        float distance;
    };
    for (const Row row : {Row{1.0, 20.0f}, Row{0.5, 20.0f}, Row{2.0, 10.0f}}) {
        world::Assumptions assumptions;
        assumptions.haltDistanceShare = row.share;
        // The brakes of a plane with nobody driving it would stop it sooner.
        assumptions.taxiBraking = 0.01;
        remakeWith(assumptions);
        const world::Handle plane = spawn("trainer", {-1200, -2900, 0}, 0.0, 0.0).handle;
        world.find(plane)->speed = 20.0;
        const world::Vec3 from = world.find(plane)->position;
        runOnScriptFiber([&] { natives::BRING_VEHICLE_TO_HALT(plane, row.distance, 5, 0); });
        host::runFrames(600);
        const world::Entity& stopped = *world.find(plane);
        EXPECT_EQ(stopped.speed, 0.0) << row.share;
        const double travelled = world::horizontalDistance(from, stopped.position);
        EXPECT_NEAR(travelled, row.share * row.distance, 0.5) << row.share;
    }
}

TEST_F(FlightControlTest, TheHaltDoesNothingInTheAir) {
    const world::Handle plane = spawn("trainer", {0, 0, 500}, 0.0, 40.0).handle;
    runOnScriptFiber([&] { natives::BRING_VEHICLE_TO_HALT(plane, 3.0f, 1, 0); });
    host::runFrames(60);
    EXPECT_NEAR(world.find(plane)->speed, 40.0, 1e-9);
}

// The player stands at the origin of the world; the ground streamed in reaches
// groundStreamRadius (1,500 m) from there.
TEST_F(FlightControlTest, GroundIsFoundOnlyNearThePlayerAndAboveIt) {
    struct Row {
        float x;
        float z;
        bool found;
    };
    const double ground = world.terrain().groundHeight(1000.0, 0.0);
    for (const Row row : {Row{1000.0f, 2000.0f, true}, Row{1000.0f, -500.0f, false},
                          Row{2000.0f, 2000.0f, false}}) {
        float height = -1.0f;
        int found = -1;
        runOnScriptFiber(
            [&] { found = natives::GET_GROUND_Z_FOR_3D_COORD(row.x, 0.0f, row.z, &height, 0, 0); });
        EXPECT_EQ(found, row.found ? 1 : 0) << row.x << " " << row.z;
        EXPECT_NEAR(height, row.found ? ground : 0.0, 1e-3) << row.x << " " << row.z;
    }
}

// A pilot whose tasks are cleared leaves the plane as the reading says; the
// player at the controls flies on level either way.
TEST_F(FlightControlTest, APlaneWithoutATaskFliesAsTheReadingSays) {
    struct Row {
        world::PilotWithoutTask reading;
        bool playerFlies;
        bool sinks;
    };
    for (const Row row : {Row{world::PilotWithoutTask::holdsCourse, false, false},
                          Row{world::PilotWithoutTask::letsGo, false, true},
                          Row{world::PilotWithoutTask::letsGo, true, false}}) {
        world::Assumptions assumptions;
        assumptions.pilotWithoutTask = row.reading;
        remakeWith(assumptions);
        world::Entity& plane = spawn("trainer", {0, 0, 800}, 0.0, 40.0);
        const world::Handle planeHandle = plane.handle;
        world::Entity& pilot = row.playerFlies ? *world.find(world.playerPed()) : driverFor(plane);
        if (row.playerFlies) {
            world.putIntoVehicle(pilot, *world.find(planeHandle), -1);
        }
        pilot.task = world::DriveTask{{0, 5000, 800}, 40.0, 0, 10.0};
        pilot.taskVehicle = planeHandle;
        const world::Handle pilotHandle = pilot.handle;
        runOnScriptFiber([&] { natives::CLEAR_PED_TASKS(pilotHandle); });
        EXPECT_TRUE(std::holds_alternative<std::monostate>(world.find(pilotHandle)->task));
        host::runFrames(300);
        EXPECT_EQ(world.find(planeHandle)->position.z < 790.0, row.sinks);
    }
}

TEST_F(FlightControlTest, GustsMoveAPlaneUnlessItsTurbulenceIsOff) {
    world::Assumptions assumptions;
    assumptions.turbulence = world::Turbulence::gusts;
    assumptions.writtenVelocityFrameShare = 0.0;
    remakeWith(assumptions);
    for (const float multiplier : {1.0f, 0.0f}) {
        const world::Handle plane = spawn("trainer", {0, 0, 800}, 0.0, 40.0).handle;
        runOnScriptFiber([&] { natives::SET_PLANE_TURBULENCE_MULTIPLIER(plane, multiplier); });
        // A quarter period of rising air, the plane held level by its writes.
        for (int frame = 0; frame < 60; ++frame) {
            runOnScriptFiber([&] { natives::SET_ENTITY_VELOCITY(plane, 0.0f, 40.0f, 0.0f); });
            host::runFrames(1);
        }
        EXPECT_EQ(world.find(plane)->position.z > 800.5, multiplier > 0.0f) << multiplier;
        world.remove(plane);
    }
}

} // namespace
