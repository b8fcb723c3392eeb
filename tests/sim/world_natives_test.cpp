// The world's answers to the natives, where the plugin relies on the game
// behaving a particular way.

#include "game/native_catalogue.h"
#include "game/natives.h"
#include "host/stand_in.h"
#include "host/world/natives.h"
#include "host/world/world.h"
#include "tests/support/plugin_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Every test gets its own `world` and answers the natives from it, so calls made inside
// runOnScriptFiber read and change the same entities the test then inspects directly.
class WorldNativesTest : public testing_support::PluginTest {
  protected:
    void SetUp() override {
        PluginTest::SetUp();
        // This must follow the base SetUp. From here on, every native the script body calls is
        // answered from this fixture's `world` member.
        world::installNatives(world);
    }

    // Both lookups are dereferenced unchecked, so the model name must exist in the world's models.
    // The reference returned points into the entity store and can go stale once more entities are
    // spawned.
    world::Entity& spawn(const char* model, world::Vec3 at, double heading = 0.0) {
        return *world.find(
            world.spawnVehicle(*world.models().byName(model), at, heading, 0.0, model));
    }

    world::World world;
};

// This is a linear search of the answered hashes for each catalogue entry. A native the world does
// not answer fails under its own name.
TEST_F(WorldNativesTest, EveryNativeOfTheCatalogueIsAnswered) {
    const std::vector<std::uint64_t> answered = world::answeredNatives();
    for (const game::NativeInfo& native : game::nativeCatalogue()) {
        EXPECT_NE(std::find(answered.begin(), answered.end(), native.hash), answered.end())
            << native.name;
    }
}

TEST_F(WorldNativesTest, HeadingsTurnCounterClockwiseFromNorth) {
    struct Row {
        float dx, dy, heading;
    };
    // Headings are measured from (dx, dy): west (-1, 0) is 90 and north-west (-1, 1) is 45, so
    // turning left from north raises the heading.
    const Row rows[] = {{0, 1, 0}, {-1, 0, 90}, {0, -1, 180}, {1, 0, 270}, {-1, 1, 45}};
    for (const Row& row : rows) {
        // -1 lies outside the 0 to 360 range a heading takes, so a body that never ran shows as a
        // mismatch.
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
    // The player takes seat -1 and the passenger seat 0. Seating the player in seat 0 must empty
    // seat -1 and move the passenger out, about 2 m from the car horizontally.
    world.putIntoVehicle(player, car, -1);
    world.putIntoVehicle(passenger, car, 0);

    runOnScriptFiber([&] { natives::SET_PED_INTO_VEHICLE(player.handle, car.handle, 0); });

    EXPECT_EQ(world.occupant(car, 0), player.handle);
    EXPECT_EQ(world.occupant(car, -1), 0u);
    EXPECT_EQ(passenger.vehicle, 0u);
    EXPECT_NEAR(world::horizontalDistance(passenger.position, car.position), 2.0, 0.01);
}

TEST_F(WorldNativesTest, MovingAPedTakesItOutOfItsVehicle) {
    world::Entity& car = spawn("sedan", {0, 0, 0});
    world::Entity& player = *world.find(world.playerPed());
    world.putIntoVehicle(player, car, -1);

    // This starts at 1, not 0, so only the native writing 0 passes.
    Vehicle after = 1;
    runOnScriptFiber([&] {
        natives::SET_ENTITY_COORDS(player.handle, 5.0f, 6.0f, 500.0f, 1, 0, 0, 1);
        after = natives::GET_VEHICLE_PED_IS_IN(player.handle, 0);
    });

    EXPECT_EQ(after, 0u);
    EXPECT_EQ(world.occupant(car, -1), 0u);
    // The ped lands exactly at the z it was given, 500, rather than on the ground below it.
    EXPECT_EQ(player.position.z, 500.0);
}

TEST_F(WorldNativesTest, DeletingAVehicleClearsTheHandleAndLeavesItsOccupants) {
    world::Entity& plane = spawn("trainer", {0, 0, 300});
    world::Entity& player = *world.find(world.playerPed());
    world.putIntoVehicle(player, plane, 0);
    // The native takes a pointer and writes 0 through it, so the handle is copied to a local the
    // test can inspect.
    Entity handle = plane.handle;

    runOnScriptFiber([&] { natives::DELETE_ENTITY(&handle); });

    EXPECT_EQ(handle, 0u);
    EXPECT_EQ(world.find(plane.handle), nullptr);
    EXPECT_EQ(player.vehicle, 0u);
    EXPECT_TRUE(player.exists);
}

TEST_F(WorldNativesTest, LandingGearTakesTimeToComeDown) {
    // Stepping the world on every frame is what lets the gear move while the script waits.
    host::setFrameHook([this] { world.step(); });
    const world::Entity& plane = spawn("trainer", {0, 0, 300});
    std::vector<int> states;
    runOnScriptFiber([&] {
        states.push_back(natives::GET_LANDING_GEAR_STATE(plane.handle));
        natives::CONTROL_LANDING_GEAR(plane.handle, 0);
        for (int second = 0; second < 3; ++second) {
            states.push_back(natives::GET_LANDING_GEAR_STATE(plane.handle));
            // The three reads fall at 0, 1 and 2 s after the gear is told to come down, all within
            // the deployment. The last read falls after 3 s.
            scriptWait(1000);
        }
        states.push_back(natives::GET_LANDING_GEAR_STATE(plane.handle));
    });
    // These frames are enough for the body's three one-second waits to pass and its final read to
    // be made.
    host::runFrames(4 * 60);

    // Up while flying; deploying for 2.5 s; then locked down.
    EXPECT_EQ(states, (std::vector<int>{3, 2, 2, 2, 0}));
}

TEST_F(WorldNativesTest, AimingAtNothingLeavesTheCallersZero) {
    const world::Entity& car = spawn("sedan", {0, 0, 0});
    struct Row {
        bool aiming;
        Entity target;
        Entity written;
    };
    // aimedAt is reset to 0 for each row, and the native must not change it unless aiming at an
    // entity. Stopping aiming gives 0 even though a target was set before.
    const Row rows[] = {{true, car.handle, car.handle}, {true, 0, 0}, {false, car.handle, 0}};
    for (const Row& row : rows) {
        row.aiming ? world.input().aimAt(row.target) : world.input().stopAiming();
        Entity aimedAt = 0;
        runOnScriptFiber(
            [&] { natives::GET_ENTITY_PLAYER_IS_FREE_AIMING_AT(natives::PLAYER_ID(), &aimedAt); });
        EXPECT_EQ(aimedAt, row.written);
    }
}

TEST_F(WorldNativesTest, SubmergedLevelGrowsFromTheBottomUp) {
    // The water's surface is at 10 m. With the plane 3 m tall, the level is (10 - z) / 3 clamped
    // to 0..1: at z 8.5, 1.5 / 3 gives 0.5.
    world.terrain().addWater({-100, -100, 100, 100, 10.0});
    world::Entity& plane = spawn("trainer", {0, 0, 20}); // 3 m tall
    struct Row {
        double z;
        float level;
    };
    const Row rows[] = {{10.0, 0.0f}, {8.5, 0.5f}, {7.0, 1.0f}, {2.0, 1.0f}};
    for (const Row& row : rows) {
        // The position is set directly, without stepping the world. The native reads it as it
        // stands.
        plane.position.z = row.z;
        float level = -1;
        runOnScriptFiber([&] { level = natives::GET_ENTITY_SUBMERGED_LEVEL(plane.handle); });
        EXPECT_FLOAT_EQ(level, row.level) << row.z;
    }
}

} // namespace
