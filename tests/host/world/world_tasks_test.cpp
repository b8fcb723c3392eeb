// The tasks as the game reads them: every slot decoded with the game's own
// type, whatever the plugin meant, and what the world's drivers and pilots
// then do.

#include "game/natives.h"
#include "host/stand_in.h"
#include "tests/host/world/world_test.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using WorldTasksTest = sim_testing::WorldTest;

// Reads the ped's task as the given type; std::get throws if the ped runs another kind of task,
// and that fails the test.
template <typename Task> const Task& taskOf(const world::Entity& ped) {
    return std::get<Task>(ped.task);
}

TEST_F(WorldTasksTest, PlaneMissionHeightsAreIntsSoTheLandingLegsAskForTheCeilingOrSeaLevel) {
    // Stepping the world on each frame lets runFrames fly the plane after the task is given.
    host::setFrameHook([this] { world.step(); });
    struct Row {
        float cruise, reached, maxZ, minZ;
        std::int32_t flightHeight, minHeight;
        bool climbs;
    };
    // The plugin's three legs: floats in the two int slots.
    const Row rows[] = {{50.0f, 25.0f, 5.0f, 2.0f, 1084227584, 1073741824, true},
                        {20.0f, 10.0f, 2.0f, 0.0f, 1073741824, 0, true},
                        {20.0f, 10.0f, 0.0f, -2.0f, 0, -1073741824, false}};
    // The two ints are the bit patterns of maxZ and minZ as floats: 5.0f is 1084227584, 2.0f is
    // 1073741824 and -2.0f is -1073741824. The first two legs therefore ask for huge heights and
    // climb, while the last asks for 0 and stays at or below 300.
    for (const Row& row : rows) {
        // Each row gets a fresh airliner at 300 m flying at 60 m/s; handles are kept rather than
        // references, because spawning the pilot may move entities.
        const world::Handle planeHandle = spawn("airliner", {0, 0, 300}, 0.0, 60.0).handle;
        const world::Handle pilotHandle = driverFor(*world.find(planeHandle)).handle;
        runOnScriptFiber([&] {
            natives::TASK_PLANE_MISSION(pilotHandle, planeHandle, 0, 0, 0.0f, 50000.0f, 14.0f, 4,
                                        row.cruise, row.reached, 90.0f, row.maxZ, row.minZ,
                                        natives::FALSE);
        });
        const auto& mission = taskOf<world::PlaneMissionTask>(*world.find(pilotHandle));
        EXPECT_EQ(mission.mission, 4);
        EXPECT_EQ(mission.cruiseSpeed, row.cruise);
        EXPECT_EQ(mission.reachedDistance, row.reached);
        EXPECT_EQ(mission.heading, 90.0);
        // The task holds these slots as the game decodes them, as ints and not as the floats the
        // plugin passed.
        EXPECT_EQ(mission.flightHeight, row.flightHeight);
        EXPECT_EQ(mission.minHeightAboveTerrain, row.minHeight);

        host::runFrames(10 * 60);
        const world::Entity& flown = *world.find(planeHandle);
        EXPECT_EQ(flown.position.z > 300.0, row.climbs) << row.maxZ << ": " << flown.position.z;
        // The slowest an airliner flies is 40 % of its 75 m/s cruise.
        EXPECT_NEAR(flown.speed, std::max<double>(row.cruise, 30.0), 0.01) << row.maxZ;
    }
}

TEST_F(WorldTasksTest, PilotNeverClimbsAboveTheCeiling) {
    host::setFrameHook([this] { world.step(); });
    const world::Entity& plane = spawn("fighter", {0, 0, 2650}, 0.0, 90.0);
    const world::Handle planeHandle = plane.handle;
    const world::Handle pilot = driverFor(*world.find(planeHandle)).handle;
    runOnScriptFiber([&] {
        natives::TASK_PLANE_MISSION(pilot, planeHandle, 0, 0, 0.0f, 90000.0f, 0.0f, 4, 90.0f, 10.0f,
                                    -1.0f, 5.0f, 2.0f, natives::TRUE);
    });
    // The maxZ of 5.0f again reaches the height slot as 1084227584, so only a ceiling can hold the
    // plane within a metre of 2700 m after a minute.
    host::runFrames(60 * 60);
    EXPECT_NEAR(world.find(planeHandle)->position.z, 2700.0, 1.0);
}

TEST_F(WorldTasksTest, ParkModesAndRadius) {
    host::setFrameHook([this] { world.step(); });
    struct Row {
        const char* model;
        int mode;
        float radius;
        bool endsFacingTheHeading;
        bool reverses;
        bool parksAgain;
    };
    // Mode 0 reaches the spot with no final heading, while modes 1 and 2 also end facing 270; only
    // the sedan reverses in mode 2, and a radius of 0 makes the vehicle leave and park again after
    // arriving.
    const Row rows[] = {
        {"sedan", 0, 20.0f, false, false, false}, {"sedan", 1, 20.0f, true, false, false},
        {"sedan", 2, 20.0f, true, true, false},   {"trainer", 2, 20.0f, true, false, false},
        {"sedan", 1, 0.0f, true, false, true},    {"trainer", 2, 0.0f, true, false, true},
    };
    const world::Vec3 spot{0, 40, 0};
    const float heading = 270.0f;
    for (const Row& row : rows) {
        world::Entity& vehicle = spawn(row.model, {0, 0, 0});
        // Taken before driverFor spawns a ped, after which the vehicle reference may be stale.
        const world::Handle vehicleHandle = vehicle.handle;
        const world::Handle driver = driverFor(vehicle).handle;
        runOnScriptFiber([&] {
            natives::TASK_VEHICLE_PARK(driver, vehicleHandle, 0.0f, 40.0f, 0.0f, heading, row.mode,
                                       row.radius, natives::TRUE);
        });
        bool reversed = false;
        bool reachedTheSpot = false;
        double furthestAfterwards = 0.0;
        // Stepped one frame at a time so every frame is seen: a negative speed marks reversing,
        // coming within 0.5 m marks arrival, and the furthest distance after arrival shows whether
        // the vehicle drove off again.
        for (int frame = 0; frame < 120 * 60; ++frame) {
            host::runFrames(1);
            const world::Entity& parked = *world.find(vehicleHandle);
            const double distance = world::horizontalDistance(parked.position, spot);
            reversed = reversed || parked.speed < 0.0;
            reachedTheSpot = reachedTheSpot || distance <= 0.5;
            if (reachedTheSpot) {
                furthestAfterwards = std::max(furthestAfterwards, distance);
            }
        }
        const world::Entity& parked = *world.find(vehicleHandle);
        EXPECT_TRUE(reachedTheSpot) << row.model << " mode " << row.mode;
        // A vehicle that parks again may be mid-manoeuvre at the end, so only its arrival is
        // checked, not its heading.
        if (row.endsFacingTheHeading && !row.parksAgain) {
            EXPECT_NEAR(world::headingDifference(parked.heading, heading), 0.0, 0.5)
                << row.model << " mode " << row.mode;
        }
        EXPECT_EQ(reversed, row.reverses) << row.model << " mode " << row.mode;
        // Straying more than 2 m after arriving counts as parking again.
        EXPECT_EQ(furthestAfterwards > 2.0, row.parksAgain)
            << row.model << " mode " << row.mode << " radius " << row.radius;
    }
}

TEST_F(WorldTasksTest, CarDriveTaskStopsWithinItsStopRange) {
    host::setFrameHook([this] { world.step(); });
    world::Entity& car = spawn("sedan", {0, 0, 0});
    const world::Handle carHandle = car.handle;
    const world::Handle driver = driverFor(car).handle;
    runOnScriptFiber([&] {
        // The target is (30, 60) at 15 m/s, and the 0.1 passed as the stop range is also the bound
        // checked below.
        natives::TASK_VEHICLE_DRIVE_TO_COORD(driver, carHandle, 30.0f, 60.0f, 0.0f, 15.0f, 20.0f, 0,
                                             0x20040234, 0.1f, 1.0f);
    });
    host::runFrames(60 * 60);
    const world::Entity& arrived = *world.find(carHandle);
    EXPECT_LE(world::horizontalDistance(arrived.position, {30, 60, 0}), 0.1);
    // Exactly 0: the car has stopped, not merely slowed.
    EXPECT_EQ(arrived.speed, 0.0);
}

TEST_F(WorldTasksTest, TasksThatReplaceWhatThePedWasDoing) {
    host::setFrameHook([this] { world.step(); });
    struct Row {
        const char* name;
        void (*give)(Ped);
        bool pausesFirst;
    };
    // Combat replaces the drive at once, while blocking events sets a pause first; both rows end
    // with no task and a stopped car.
    const Row rows[] = {
        {"combat", [](Ped ped) { natives::TASK_COMBAT_HATED_TARGETS_AROUND_PED(ped, 1000.0f, 0); },
         false},
        {"event blocking",
         [](Ped ped) { natives::TASK_SET_BLOCKING_OF_NON_TEMPORARY_EVENTS(ped, natives::TRUE); },
         true},
    };
    for (const Row& row : rows) {
        world::Entity& car = spawn("sedan", {0, 0, 0});
        const world::Handle carHandle = car.handle;
        const world::Handle driver = driverFor(car).handle;
        runOnScriptFiber([&] {
            // The target lies 500 m ahead, so the drive cannot finish on its own in the frames
            // run; an empty task afterwards means the second task replaced it.
            natives::TASK_VEHICLE_DRIVE_TO_COORD(driver, carHandle, 0.0f, 500.0f, 0.0f, 15.0f,
                                                 20.0f, 0, 0x20040234, 0.1f, 1.0f);
            row.give(driver);
        });
        const world::Entity& ped = *world.find(driver);
        EXPECT_EQ(std::holds_alternative<world::PauseTask>(ped.task), row.pausesFirst) << row.name;
        host::runFrames(60);
        EXPECT_TRUE(std::holds_alternative<std::monostate>(ped.task)) << row.name;
        EXPECT_EQ(world.find(carHandle)->speed, 0.0) << row.name;
    }
}

TEST_F(WorldTasksTest, HeliMissionLandsOnlyWhenItsMissionOrFlagsSaySo) {
    host::setFrameHook([this] { world.step(); });
    struct Row {
        int mission;
        int flags;
        bool landed;
    };
    // Mission 20, mission 19, or mission 4 with flag 32 ends landed; mission 4 without the flag
    // stays airborne.
    const Row rows[] = {{20, 32, true}, {19, 0, true}, {4, 32, true}, {4, 0, false}};
    for (const Row& row : rows) {
        world::Entity& heli = spawn("helicopter", {0, 0, 0});
        const world::Handle heliHandle = heli.handle;
        const world::Handle pilot = driverFor(heli).handle;
        runOnScriptFiber([&] {
            natives::TASK_HELI_MISSION(pilot, heliHandle, 0, 0, 300.0f, 0.0f, 0.0f, row.mission,
                                       30.0f, 50.0f, 90.0f, 0, 0, 0.0f, row.flags);
        });
        host::runFrames(90 * 60);
        const world::Entity& arrived = *world.find(heliHandle);
        // Every row must get within 50 m of (300, 0); only landing differs between them.
        EXPECT_LT(world::horizontalDistance(arrived.position, {300, 0, 0}), 50.0) << row.mission;
        EXPECT_EQ(!arrived.airborne, row.landed) << row.mission << " flags " << row.flags;
    }
}

} // namespace
