// The trial mode in the world: what a press on foot with a trial line in
// Volmira.ini puts where, and the line it draws on screen afterwards.

#include "base/log.h"
#include "tests/host/world/world_test.h"
#include "trials/trial_readout.h"
#include "trials/trial_start.h"
#include "trials/trial_table.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace {

using sim_testing::WorldTest;

class TrialStartTest : public WorldTest {
  protected:
    // Writes the ini and then runs `startConfiguredTrial` on the script fiber for the player's
    // ped; it returns whether a trial started.
    bool pressOnFoot(const std::string& ini) {
        writeFile("Volmira.ini", ini);
        bool started = false;
        runOnScriptFiber([&] { started = trials::startConfiguredTrial(world.playerPed()); });
        return started;
    }

    const world::Entity& player() { return *world.find(world.playerPed()); }

    // Searches from the end, so it returns the vehicle made most recently.
    const world::Entity& lastVehicle() {
        const std::span<const world::Entity> made = world.entities();
        return *std::find_if(made.rbegin(), made.rend(),
                             [](const world::Entity& entity) { return entity.isVehicle(); });
    }
};

TEST_F(TrialStartTest, EachKindOfTrialStartsAsItsTableSays) {
    for (const int number : {1, 6, 7}) {
        SCOPED_TRACE("trial " + std::to_string(number));
        const trials::TrialStart& trial = *trials::findTrial(number);
        // An ASSERT inside the loop returns from the whole test body, so one trial that fails to
        // start ends every later iteration too.
        ASSERT_TRUE(pressOnFoot("51\ntrial=" + std::to_string(number) + "\n"));
        const world::Entity& vehicle = lastVehicle();
        EXPECT_EQ(vehicle.vehicleModel, world.models().byHash(trial.model));
        EXPECT_NEAR(vehicle.position.x, trial.at.x, 1e-3);
        EXPECT_NEAR(vehicle.position.y, trial.at.y, 1e-3);
        EXPECT_NEAR(vehicle.heading, trial.heading, 1e-3);
        EXPECT_NEAR(vehicle.speed, trial.speed, 1e-3);
        const world::Entity* driver = world.driverOf(vehicle);
        ASSERT_NE(driver, nullptr);
        // A trial with an on-foot place puts someone else at the wheel and leaves the player
        // standing there; only x is compared.
        if (trial.playerOnFoot) {
            EXPECT_NE(driver->handle, world.playerPed());
            EXPECT_EQ(player().vehicle, 0u);
            EXPECT_NEAR(player().position.x, trial.playerOnFoot->x, 1e-3);
        } else {
            EXPECT_EQ(driver->handle, world.playerPed());
        }
        EXPECT_EQ(world.input().waypoint().has_value(), trial.waypoint.has_value());
        EXPECT_TRUE(
            std::filesystem::exists(workDirectory / ("trial-" + std::to_string(number) + ".vrec")));
        // Taking the player out puts them back on foot for the next press.
        world.takeOutOfVehicle(*world.find(world.playerPed()));
    }
    // Each trial took the last one's vehicle away: only trial 7's car is left.
    int vehicles = 0;
    // Only entities still flagged as existing are counted.
    for (const world::Entity& entity : world.entities()) {
        vehicles += entity.isVehicle() && entity.exists ? 1 : 0;
    }
    EXPECT_EQ(vehicles, 1);
}

TEST_F(TrialStartTest, APressThatStartsNoTrialIsTheTakeoverItWas) {
    struct Case {
        const char* name;
        std::string ini;
        bool aiming;
    };
    const Case cases[] = {
        {"no trial line", "51\n", false},
        {"a trial that does not exist", "51\ntrial=99\n", false},
        {"aiming", "51\ntrial=1\n", true},
    };
    // The log is opened on the fiber so that the unknown-trial message reaches `logLines`.
    runOnScriptFiber([] { openLog(); });
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.aiming) {
            // Aiming is the last row, so the aim it sets carries into no other case.
            world.input().aimAt(0);
        }
        EXPECT_FALSE(pressOnFoot(row.ini));
        EXPECT_EQ(player().vehicle, 0u);
    }
    // Of the three rows, only the unknown trial number writes a log line.
    EXPECT_EQ(logLines(), std::vector<std::string>{"trial 99 unknown"});
}

TEST_F(TrialStartTest, TheLineOnScreenShowsHeightAboveTheRunwaySpeedAndSink) {
    runOnScriptFiber([] { trials::showTrialReadout(); });
    // Before any trial has started, the readout draws nothing.
    EXPECT_EQ(world.screen().drawnText(), "");
    ASSERT_TRUE(pressOnFoot("51\ntrial=1\n"));
    runOnScriptFiber([] { trials::showTrialReadout(); });
    EXPECT_EQ(world.screen().drawnText(), "trial 1  height 300 m  speed 45 m/s  sink 0.0 m/s");
    world::Entity& plane = *world.find(player().vehicle);
    // Lowering the plane by 120 m takes the height from 300 to 180. A vertical speed of -2.5 is
    // shown as a sink of 2.5.
    world.teleport(plane, {plane.position.x, plane.position.y, plane.position.z - 120.0});
    plane.verticalSpeed = -2.5;
    runOnScriptFiber([] { trials::showTrialReadout(); });
    EXPECT_EQ(world.screen().drawnText(), "trial 1  height 180 m  speed 45 m/s  sink 2.5 m/s");
}

} // namespace
