/*
 * Checks one key press with the player driving vehicle 300 and a waypoint set. The first clone
 * receives a drive-to-coordinate task aimed at the blip's position and keeps it through
 * SET_PED_KEEP_TASK, and the help, log and feed lines appear in a fixed order.
 */
#include "game/natives.h"
#include "tests/commands/scripted_world.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace command_testing;

constexpr Vehicle vehicle = 300;

class WaypointTest : public CommandTest {
  protected:
    void SetUp() override {
        CommandTest::SetUp();
        addVehicle(vehicle, carModel, 1);
        // Seat -1 is the one the press swaps away from, as the log line "seat -1 swap 0" in the
        // second test shows.
        seatPed(playerPed, vehicle, -1);
        waypointActive = 2; // not 1, yet a waypoint all the same
    }
};

TEST_F(WaypointTest, TheNewDriverGetsTheWaypointTaskWithTheBlipPositionUnchanged) {
    // Coordinates with awkward fractions: slot() compares exact bit patterns, so any rounding or
    // reordering of x, y and z between the blip and the task fails.
    waypoint = Vector3(12.5f, -3.25f, 1234.5678f);
    startPlugin();
    pressKey();
    EXPECT_EQ(callsTo(natives::GET_FIRST_BLIP_INFO_ID.hash).at(0).slots,
              (std::vector<std::uint64_t>{8}));
    EXPECT_EQ(callsTo(natives::GET_BLIP_COORDS.hash).at(0).slots,
              (std::vector<std::uint64_t>{waypointBlip}));
    const auto tasks = callsTo(natives::TASK_VEHICLE_DRIVE_TO_COORD.hash);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].slots,
              (std::vector<std::uint64_t>{firstClone, vehicle, slot(12.5f), slot(-3.25f),
                                          slot(1234.5678f), slot(100.0f), slot(20.0f), carModel,
                                          0x20040234, slot(0.1f), slot(1.0f)}));
    EXPECT_EQ(callsTo(natives::SET_PED_KEEP_TASK.hash).at(0).slots,
              (std::vector<std::uint64_t>{firstClone, 1}));
}

TEST_F(WaypointTest, APressReadsSeatThenWaypointThenTheFeed) {
    // The log line formats each coordinate with three decimals, so -0.5 appears as -0.500 and 0.0
    // as 0.000.
    waypoint = Vector3(12.5f, -0.5f, 0.0f);
    startPlugin();
    pressKey();
    EXPECT_EQ(events({"help:", "log:", "drive", "SET_PED_KEEP_TASK", "feed:"}),
              (std::vector<std::string>{"help: Changed seat to passenger 1", "log: seat -1 swap 0",
                                        "log: drive to waypoint { 12.500, -0.500, 0.000 }",
                                        "drive 500 300 style 0x20040234", "SET_PED_KEEP_TASK",
                                        "feed: Driving to waypoint"}));
}

} // namespace
