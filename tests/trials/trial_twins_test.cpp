// The recorder build's trial mode starts each trial where its twin in
// scenarios/trials/ starts the world: a trial moved on one side only would
// make the twin predict another flight than the one the player flies.

#include "host/world/entity.h"
#include "host/world/models.h"
#include "sim/scenario/scenario.h"
#include "trials/trial_table.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// The twins, read from the repository without running them.
std::filesystem::path twins() {
    // `VOLMIRA_SOURCE_DIR` must be defined by the build, so the test reads the checked-in files
    // rather than a copy.
    return std::filesystem::path(VOLMIRA_SOURCE_DIR) / "scenarios" / "trials";
}

// The prefix includes the hyphen, so trial 1 does not match a file named "12-...". If no file
// matches, an empty path is returned.
std::filesystem::path twinOf(int number) {
    const std::string prefix = std::to_string(number) + "-";
    for (const auto& entry : std::filesystem::directory_iterator(twins())) {
        if (entry.path().filename().string().starts_with(prefix)) {
            return entry.path();
        }
    }
    return {};
}

// Coordinates are compared exactly, so any difference at all between the table and the twin fails.
void expectAt(const world::Vec3& twin, const trials::Place& trial) {
    EXPECT_EQ(twin.x, trial.x);
    EXPECT_EQ(twin.y, trial.y);
    EXPECT_EQ(twin.z, trial.z);
}

TEST(TrialTwins, EveryTrialStartsAsItsTwin) {
    for (const trials::TrialStart& trial : trials::trialStarts) {
        SCOPED_TRACE("trial " + std::to_string(trial.number));
        const std::filesystem::path file = twinOf(trial.number);
        ASSERT_FALSE(file.empty()) << "no twin in scenarios/trials/";
        const sim::Scenario twin = sim::loadScenario(file);
        // Each twin must hold exactly one vehicle, which is the one compared below.
        ASSERT_EQ(twin.vehicles.size(), 1u);
        const sim::VehicleSetup& vehicle = twin.vehicles.front();
        EXPECT_EQ(world::modelHash(vehicle.model), trial.model) << vehicle.model;
        expectAt(vehicle.at, trial.at);
        EXPECT_EQ(vehicle.heading, trial.heading);
        EXPECT_EQ(vehicle.speed, trial.speed);
        // In an on-foot trial the player is not seated and exactly one other ped sits in the
        // driver's seat.
        if (trial.playerOnFoot) {
            EXPECT_FALSE(twin.player.seating);
            expectAt(twin.player.at, *trial.playerOnFoot);
            EXPECT_EQ(twin.player.heading, trial.playerHeading);
            ASSERT_EQ(twin.peds.size(), 1u);
            ASSERT_TRUE(twin.peds.front().seating);
            EXPECT_EQ(twin.peds.front().seating->seat, world::driverSeat);
        } else {
            ASSERT_TRUE(twin.player.seating);
            EXPECT_EQ(twin.player.seating->seat, world::driverSeat);
        }
        // This is an ASSERT, so the waypoint is only read below when both sides have one.
        ASSERT_EQ(twin.waypoint.has_value(), trial.waypoint.has_value());
        if (trial.waypoint) {
            EXPECT_EQ(twin.waypoint->x, trial.waypoint->x);
            EXPECT_EQ(twin.waypoint->y, trial.waypoint->y);
        }
    }
}

TEST(TrialTwins, EveryTwinIsATrial) {
    for (const auto& entry : std::filesystem::directory_iterator(twins())) {
        const std::string name = entry.path().filename().string();
        // `stoi` reads only the leading digits of the name, so "6-..." is looked up as trial 6.
        EXPECT_NE(trials::findTrial(std::stoi(name)), nullptr) << name;
    }
}

} // namespace
