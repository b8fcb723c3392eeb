// The world's answers to the natives, where the plugin relies on the game
// behaving a particular way.

#include "game/native_catalogue.h"
#include "game/native_shapes.h"
#include "game/natives.h"
#include "host/stand_in.h"
#include "tests/host/world/world_test.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using WorldNativesTest = sim_testing::WorldTest;

// Each native in the catalogue's shape table must appear among the hashes the world answers, and a
// missing one is reported by its name instead of its hash.
TEST_F(WorldNativesTest, EveryNativeOfTheCatalogueIsAnswered) {
    const std::vector<std::uint64_t> answered = world::answeredNatives();
    for (const game::NativeShape& native : game::nativeShapes) {
        EXPECT_NE(std::find(answered.begin(), answered.end(), native.hash), answered.end())
            << game::nativeName(native.hash);
    }
}

TEST_F(WorldNativesTest, HeadingsTurnCounterClockwiseFromNorth) {
    struct Row {
        float dx, dy, heading;
    };
    // Each direction maps to a heading: +y is 0, -x is 90, -y is 180 and +x is 270, so headings
    // grow counter-clockwise, and the diagonal (-1, 1) lands halfway at 45.
    const Row rows[] = {{0, 1, 0}, {-1, 0, 90}, {0, -1, 180}, {1, 0, 270}, {-1, 1, 45}};
    for (const Row& row : rows) {
        float heading = -1;
        runOnScriptFiber([&] { heading = natives::GET_HEADING_FROM_VECTOR_2D(row.dx, row.dy); });
        EXPECT_FLOAT_EQ(heading, row.heading) << row.dx << "," << row.dy;
    }
}

TEST_F(WorldNativesTest, SeatingSomeoneInATakenSeatPutsItsOccupantOutBeside) {
    const world::Handle passengerHandle = world.spawnPed(1, {}, 0, "passenger");
    world::Entity& car = spawn("sedan", {10, 20, 0});
    // References only once every entity exists: the store may move them as it grows.
    world::Entity& player = *world.find(world.playerPed());
    world::Entity& passenger = *world.find(passengerHandle);
    // Seat -1 is the one driverFor uses for a driver, so the player starts at the wheel and the
    // passenger sits in seat 0, the seat the native then asks for.
    world.putIntoVehicle(player, car, -1);
    world.putIntoVehicle(passenger, car, 0);

    runOnScriptFiber([&] { natives::SET_PED_INTO_VEHICLE(player.handle, car.handle, 0); });

    // The player moves from the driver's seat to seat 0, which leaves seat -1 empty and puts the
    // passenger out of the car altogether, about 1.915 m across from it.
    EXPECT_EQ(world.occupant(car, 0), player.handle);
    EXPECT_EQ(world.occupant(car, -1), 0u);
    EXPECT_EQ(passenger.vehicle, 0u);
    EXPECT_NEAR(world::horizontalDistance(passenger.position, car.position), 1.915, 0.01);
}

TEST_F(WorldNativesTest, MovingAPedTakesItOutOfItsVehicle) {
    world::Entity& car = spawn("sedan", {0, 0, 0});
    world::Entity& player = *world.find(world.playerPed());
    world.putIntoVehicle(player, car, -1);

    // Starts at 1, so the check below shows that the native wrote zero and did not just leave the
    // value alone.
    Vehicle after = 1;
    runOnScriptFiber([&] {
        natives::SET_ENTITY_COORDS(player.handle, 5.0f, 6.0f, 500.0f, 1, 0, 0, 1);
        after = natives::GET_VEHICLE_PED_IS_IN(player.handle, 0);
    });

    EXPECT_EQ(after, 0u);
    EXPECT_EQ(world.occupant(car, -1), 0u);
    // The exact 500 shows the asked height is kept as given.
    EXPECT_EQ(player.position.z, 500.0);
}

TEST_F(WorldNativesTest, OnlyAMissionEntityIsDeletedAndItsOccupantsAreLeftWithoutATask) {
    world::Entity& plane = spawn("trainer", {0, 0, 300});
    world::Entity& player = *world.find(world.playerPed());
    world.putIntoVehicle(player, plane, 0);
    // The player's task names the plane, so deleting the plane has to clear both the seat and the
    // task.
    player.task = world::DriveTask{{1, 2, 3}, 10, 0, 1};
    player.taskVehicle = plane.handle;
    struct Row {
        bool mission;
        bool deleted;
    };
    // The non-mission row runs first, while the plane still exists, and shows that a plain entity
    // survives DELETE_ENTITY with its handle untouched; the mission row then deletes it, and the
    // native zeroes the caller's handle.
    for (const Row row : {Row{false, false}, Row{true, true}}) {
        Entity handle = plane.handle;
        runOnScriptFiber([&] {
            if (row.mission) {
                natives::SET_ENTITY_AS_MISSION_ENTITY(handle, 1, 1);
            }
            natives::DELETE_ENTITY(&handle);
        });
        EXPECT_EQ(handle, row.deleted ? 0u : plane.handle) << row.mission;
        EXPECT_EQ(world.find(plane.handle) == nullptr, row.deleted) << row.mission;
    }
    // Only the vehicle goes: its occupant still exists but loses its seat and its task.
    EXPECT_EQ(player.vehicle, 0u);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(player.task));
    EXPECT_TRUE(player.exists);
}

TEST_F(WorldNativesTest, RetractableGearMovesThroughTheGamesStates) {
    // The frame hook steps the world every frame, so the gear moves while the script fiber waits.
    host::setFrameHook([this] { world.step(); });
    world::Entity& plane = spawn("airliner", {0, 0, 300});
    plane.gear.setDown(false);
    std::vector<int> states;
    // Gives a gear command, then samples the state once per second for the given number of
    // seconds, the first sample taken right after the command.
    const auto command = [&](int gear, int seconds) {
        natives::CONTROL_LANDING_GEAR(plane.handle, gear);
        for (int second = 0; second < seconds; ++second) {
            states.push_back(natives::GET_LANDING_GEAR_STATE(plane.handle));
            scriptWait(1000);
        }
    };
    runOnScriptFiber([&] {
        states.push_back(natives::GET_LANDING_GEAR_STATE(plane.handle));
        command(0, 3); // deploy: 2.5 s
        command(1, 3); // retract
        command(2, 1); // deploy at once
        command(3, 1); // retract at once
        command(4, 1); // break: nothing moves it any more
        command(0, 1);
        states.push_back(natives::GET_LANDING_GEAR_STATE(plane.handle));
    });
    host::runFrames(12 * 60);

    // Traced: 4 with the gear up; 3 at 0, 1 and 2 s of the 2.5 s deployment; 1 for each second of
    // retracting; 0 and 4 for deploying and retracting at once; 5 once broken, which the later
    // deploy command leaves unchanged.
    EXPECT_EQ(states, (std::vector<int>{4, 3, 3, 3, 1, 1, 1, 0, 4, 5, 5, 5}));
}

TEST_F(WorldNativesTest, OnlyRetractableGearCountsAsLandingGearAndTakesCommands) {
    struct Row {
        const char* model;
        int hasGear;
        int stateAfterRetract;
    };
    const Row rows[] = {
        {"airliner", 1, 4}, {"trainer", 0, 0}, {"helicopter", 0, 0}, {"sedan", 0, 0}};
    for (const Row& row : rows) {
        const world::Entity& vehicle = spawn(row.model, {0, 0, 0});
        int hasGear = -1;
        int state = -1;
        runOnScriptFiber([&] {
            // Among these models only the airliner answers 1 here.
            hasGear = natives::NATIVE_E43701C36CAFF1A4(vehicle.handle);
            natives::CONTROL_LANDING_GEAR(vehicle.handle, 3);
            state = natives::GET_LANDING_GEAR_STATE(vehicle.handle);
        });
        EXPECT_EQ(hasGear, row.hasGear) << row.model;
        // Retracting at once leaves the airliner at 4, the gear-up state of the previous test,
        // while every other model reports 0.
        EXPECT_EQ(state, row.stateAfterRetract) << row.model;
    }
}

// Asked by the game's own hashes (DurtyFree/gta-v-data-dumps, vehicles.json:
// Hash, MaxSpeed, Seats, the box), the game's planes answer the game's figures;
// the world's own models do not stand in for them. The game's helicopter still
// finds the world's, at the world's speed.
TEST_F(WorldNativesTest, TheGamesPlanesAnswerByTheGamesHashesWithTheGamesFigures) {
    struct Row {
        Hash hash;
        const char* name;
        bool plane;
        float topSpeed, width, length, belowOrigin;
        int passengers;
    };
    // Width and length are the box's x and y extents, and belowOrigin is how far its floor lies
    // under the origin, read from minimum.z; the maverick row is not a plane and answers 40.
    const Row rows[] = {
        {970356638U, "duster", true, 69.368f, 10.62f, 8.07f, 1.71f, 1},
        {3013282534U, "lazer", true, 91.287f, 10.26f, 15.58f, 1.52f, 0},
        {970385471U, "hydra", true, 109.764f, 11.28f, 16.97f, 1.58f, 0},
        {2531412055U, "microlight", true, 30.151f, 9.51f, 3.43f, 0.45f, 0},
        {368211810U, "cargoplane", true, 78.902f, 97.68f, 90.79f, 6.58f, 3},
        {165154707U, "miljet", true, 91.832f, 21.04f, 27.24f, 2.18f, 15},
        {2634305738U, "maverick", false, 40.0f, 13.63f, 18.35f, 1.29f, 3},
    };
    for (const Row& row : rows) {
        bool plane = false;
        float topSpeed = 0.0f;
        Vector3 minimum{};
        Vector3 maximum{};
        runOnScriptFiber([&] {
            plane = natives::IS_THIS_MODEL_A_PLANE(row.hash) != 0;
            topSpeed = natives::GET_VEHICLE_MODEL_ESTIMATED_MAX_SPEED(row.hash);
            natives::GET_MODEL_DIMENSIONS(row.hash, &minimum, &maximum);
        });
        EXPECT_EQ(plane, row.plane) << row.name;
        EXPECT_NEAR(topSpeed, row.topSpeed, 0.001f) << row.name;
        EXPECT_NEAR(maximum.x - minimum.x, row.width, 0.001f) << row.name;
        EXPECT_NEAR(maximum.y - minimum.y, row.length, 0.001f) << row.name;
        EXPECT_NEAR(-minimum.z, row.belowOrigin, 0.001f) << row.name;
        // ASSERT ends the test at the first hash the world's models do not know, so the next line
        // never dereferences null.
        ASSERT_NE(world.models().byHash(row.hash), nullptr) << row.name;
        EXPECT_EQ(world.models().byHash(row.hash)->passengers, row.passengers) << row.name;
    }
}

TEST_F(WorldNativesTest, AimingAtNothingLeavesTheCallersZero) {
    const world::Entity& car = spawn("sedan", {0, 0, 0});
    struct Row {
        bool aiming;
        Entity target;
        Entity written;
    };
    // Aiming at the car writes its handle, aiming at handle 0 writes 0, and not aiming writes 0 as
    // well; in that row stopAiming runs and the row's target is not used.
    const Row rows[] = {{true, car.handle, car.handle}, {true, 0, 0}, {false, car.handle, 0}};
    for (const Row& row : rows) {
        row.aiming ? world.input().aimAt(row.target) : world.input().stopAiming();
        // Because it starts at 0, the check cannot tell a written 0 from one that was never
        // touched.
        Entity aimedAt = 0;
        runOnScriptFiber(
            [&] { natives::GET_ENTITY_PLAYER_IS_FREE_AIMING_AT(natives::PLAYER_ID(), &aimedAt); });
        EXPECT_EQ(aimedAt, row.written);
    }
}

TEST_F(WorldNativesTest, SubmergedLevelGrowsFromTheBottomUp) {
    world.terrain().addWater({-100, -100, 100, 100, 10.0});
    // 3.47 m tall, its origin 1.71 m above its wheels.
    world::Entity& plane = spawn("trainer", {0, 0, 20});
    struct Row {
        double z;
        float level;
    };
    // The water's top is at 10 and the wheels sit 1.71 m under the origin: at 11.71 they touch the
    // surface, giving 0; at 9.975 the bottom is at 8.265, so half of the 3.47 m is under water,
    // giving 0.5; at 8.24 the top reaches 10, giving 1, and deeper stays at 1.
    const Row rows[] = {{11.71, 0.0f}, {9.975, 0.5f}, {8.24, 1.0f}, {2.0, 1.0f}};
    for (const Row& row : rows) {
        plane.position.z = row.z;
        float level = -1;
        runOnScriptFiber([&] { level = natives::GET_ENTITY_SUBMERGED_LEVEL(plane.handle); });
        EXPECT_FLOAT_EQ(level, row.level) << row.z;
    }
}

} // namespace
