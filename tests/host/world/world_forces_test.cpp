// Pushes, rotation and speed as the game documents them: an impulse in the
// entity's own axes, scaled by mass or not, and the speed along the nose.

#include "game/natives.h"
#include "tests/host/world/world_test.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using WorldForcesTest = sim_testing::WorldTest;

TEST_F(WorldForcesTest, ImpulseOnABankedAircraft) {
    struct Row {
        int forceType;
        bool local;
        bool scaleByMass;
        float z;
        double sideways; // along world x: the aircraft faces +y
        double vertical;
    };
    // Banked 30 degrees, its roof leans toward +x.
    const Row rows[] = {
        {1, true, true, -1.0f, -0.5, -0.866},     // a change of velocity along the roof
        {1, false, true, -1.0f, 0.0, -1.0},       // straight down in world axes
        {1, true, false, -6400.0f, -0.5, -0.866}, // momentum over the airliner's 6,400 kg
        {0, false, true, -60.0f, 0.0, -1.0},      // a force acts for one frame
        {4, true, true, -1.0f, 0.0, 0.0},         // a torque: the world does not spin things
    };
    for (const Row& row : rows) {
        world::Entity& plane = spawn("airliner", {0, 0, 300}, 0.0, 60.0);
        plane.roll = 30.0;
        const world::Handle planeHandle = plane.handle;
        runOnScriptFiber([&] {
            natives::APPLY_FORCE_TO_ENTITY_CENTER_OF_MASS(planeHandle, row.forceType, 0.0f, 0.0f,
                                                          row.z, 0, row.local, row.scaleByMass, 0);
        });
        const world::Entity& pushed = *world.find(planeHandle);
        EXPECT_NEAR(pushed.slip.x, row.sideways, 0.001) << row.forceType << row.local;
        EXPECT_NEAR(pushed.slip.y, 0.0, 0.001) << row.forceType << row.local;
        EXPECT_NEAR(pushed.verticalSpeed, row.vertical, 0.001) << row.forceType << row.local;
        EXPECT_NEAR(pushed.speed, 60.0, 0.001) << row.forceType << row.local;
    }
}

TEST_F(WorldForcesTest, ForwardSpeedIsAlongTheNoseAndSpeedCountsEveryPart) {
    world::Entity& plane = spawn("airliner", {0, 0, 300}, 0.0, 60.0);
    plane.pitch = 30.0;
    plane.slip = {5.0, 0.0, 0.0}; // across the heading, after a push
    const world::Handle planeHandle = plane.handle;
    float before = 0.0f;
    float after = 0.0f;
    runOnScriptFiber([&] {
        before = natives::GET_ENTITY_SPEED(planeHandle);
        natives::SET_VEHICLE_FORWARD_SPEED(planeHandle, 40.0f);
        after = natives::GET_ENTITY_SPEED(planeHandle);
    });
    const world::Entity& flown = *world.find(planeHandle);
    EXPECT_NEAR(before, std::hypot(60.0, 5.0), 0.001);
    EXPECT_NEAR(flown.speed, 40.0 * std::cos(M_PI / 6.0), 0.001);
    EXPECT_NEAR(flown.verticalSpeed, 20.0, 0.001);
    EXPECT_NEAR(after, 40.0, 0.001);
}

TEST_F(WorldForcesTest, VehiclesStandOnWheelsBelowTheirOrigin) {
    struct Row {
        const char* model;
        float minimumZ;
        float maximumZ;
    };
    const Row rows[] = {{"sedan", -0.57f, 0.99f}, {"trainer", -1.71f, 1.76f}};
    for (const Row& row : rows) {
        const world::Entity& vehicle = spawn(row.model, {0, 0, 0});
        const world::Handle handle = vehicle.handle;
        const Hash model = vehicle.model;
        Vector3 minimum{};
        Vector3 maximum{};
        Vector3 at{};
        runOnScriptFiber([&] {
            natives::GET_MODEL_DIMENSIONS(model, &minimum, &maximum);
            at = natives::GET_ENTITY_COORDS(handle, natives::FALSE);
        });
        EXPECT_NEAR(minimum.z, row.minimumZ, 0.001) << row.model;
        EXPECT_NEAR(maximum.z, row.maximumZ, 0.001) << row.model;
        EXPECT_NEAR(at.z, world.terrain().groundHeight(0, 0) - row.minimumZ, 0.001) << row.model;
    }
}

TEST_F(WorldForcesTest, CloneStandsWhereTheOriginalStandsFacingAsItFaces) {
    world::Entity& player = *world.find(world.playerPed());
    player.position = {5, 6, 7};
    player.heading = 123.0;
    Ped clone = 0;
    runOnScriptFiber([&] {
        clone = natives::CLONE_PED(world.playerPed(), 45.0f, natives::FALSE, natives::TRUE);
    });
    const world::Entity& made = *world.find(clone);
    EXPECT_EQ(made.position.x, 5.0);
    EXPECT_EQ(made.position.z, 7.0);
    EXPECT_EQ(made.heading, 123.0);
}

} // namespace
