/*
 * Checks `rotateYawStepwise` over a table of yaw differences, run to completion on the autopilot
 * fixture's aircraft. For each step the test expects one rotation call and one forward-speed call,
 * each followed by a wait of 10. Speed and rotation are read at most once. The log holds one
 * summary record and then one record per step. The rows cover differences beyond 180 degrees
 * turned the short way, exactly 180 kept as given, and differences at or within the tolerance,
 * which produce no calls and no log at all. In these rows the step count is ten times the
 * tolerance.
 */
#include "autopilot/custody.h"
#include "autopilot/yaw_rotation.h"
#include "base/message_buffer.h"
#include "tests/autopilot/autopilot_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using autopilot::custody;
using autopilot::rotateYawStepwise;

namespace {

using autopilot_testing::aircraftHandle;
using autopilot_testing::AutopilotTest;

// `difference` and `tolerance` are passed in as they stand. `steps` and `step` give the expected
// count of calls and the yaw added per call. `firstRecord` is the summary line the log should
// begin with.
struct TurnCase {
    const char* name;
    float difference;
    float tolerance;
    std::size_t steps;
    float step;
    const char* firstRecord;
};

// Makes gtest name a row by its `name` instead of dumping its bytes.
void PrintTo(const TurnCase& row, std::ostream* out) { *out << row.name; }

class RotateYawStepwise : public AutopilotTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotateYawStepwise, TurnsTheShortWayInTimedStepsAtTheSpeedItBeganWith) {
    const TurnCase& row = GetParam();
    // The aircraft slows during the turn; the speed read first is put back each step.
    aircraft.speeds = {40.0f, 30.0f, 20.0f};
    runToEnd([&] { rotateYawStepwise(aircraftHandle, row.difference, row.tolerance); });

    const auto rotations = callsTo(natives::SET_ENTITY_ROTATION.hash);
    const auto speeds = callsTo(natives::SET_VEHICLE_FORWARD_SPEED.hash);
    ASSERT_EQ(rotations.size(), row.steps);
    ASSERT_EQ(speeds.size(), row.steps);
    EXPECT_EQ(waitsOf(10), row.steps);
    // A zero-step row reads nothing, not even the speed.
    EXPECT_EQ(callsTo(natives::GET_ENTITY_SPEED.hash).size(), row.steps > 0 ? 1u : 0u);
    EXPECT_EQ(callsTo(natives::GET_ENTITY_ROTATION.hash).size(), row.steps > 0 ? 1u : 0u);

    float previousYaw = aircraft.rotation.z;
    for (std::size_t i = 0; i < row.steps; ++i) {
        EXPECT_EQ(rotations[i].handleArg(0), aircraftHandle);
        // Pitch and roll keep the aircraft's 2 and -3 while only the yaw changes.
        EXPECT_EQ(rotations[i].floatArg(1), 2.0f);
        EXPECT_EQ(rotations[i].floatArg(2), -3.0f);
        // Each rotation adds `step` to the previous yaw. For example, with a difference of 200,
        // -160 is spread over 300 steps, giving -0.533 each.
        EXPECT_NEAR(rotations[i].floatArg(3) - previousYaw, row.step, 1e-3f) << "step " << i;
        // The last two arguments of every rotation call are 0.
        EXPECT_EQ(rotations[i].intArg(4), 0);
        EXPECT_EQ(rotations[i].intArg(5), 0);
        previousYaw = rotations[i].floatArg(3);
        EXPECT_EQ(speeds[i].handleArg(0), aircraftHandle);
        EXPECT_EQ(speeds[i].floatArg(1), 40.0f);
        // Each step is set, then waited for: the next step comes a frame later.
        if (i > 0) {
            EXPECT_GT(rotations[i].frame, rotations[i - 1].frame);
        }
    }
    if (row.steps > 0) {
        // The steps add up to the short-way difference. For example, 50 × 3.2 = 160 for -200.
        EXPECT_NEAR(previousYaw - aircraft.rotation.z, row.step * row.steps, 0.01f);
    }

    const std::vector<std::string> log = logLines();
    // One summary line, then one `rotation` line per step.
    ASSERT_EQ(log.size(), row.steps > 0 ? row.steps + 1 : 0u);
    if (row.steps > 0) {
        EXPECT_EQ(log.front(), row.firstRecord);
        // The second line is the yaw after the first step. For example, 350 + 0.6 = 350.600 in the
        // half-turn row.
        EXPECT_EQ(log.at(1), formatMessage("rotation { 2.000, -3.000, %5.3f }",
                                           aircraft.rotation.z + row.step));
    }
}

// 357 with tolerance 5 is the short way -3, which is within the tolerance, so there are no steps.
// Exactly 5 also counts as within it.
INSTANTIATE_TEST_SUITE_P(
    Differences, RotateYawStepwise,
    ::testing::Values(TurnCase{"LongWayRightIsShortened", 200.0f, 30.0f, 300, -160.0f / 300.0f,
                               "rotation { 2.000, -3.000, 350.000 } step -0.533 delta -160.000"},
                      TurnCase{"LongWayLeftIsShortened", -200.0f, 5.0f, 50, 3.2f,
                               "rotation { 2.000, -3.000, 350.000 } step 3.200 delta 160.000"},
                      TurnCase{"ExactlyAHalfTurnIsKept", 180.0f, 30.0f, 300, 0.6f,
                               "rotation { 2.000, -3.000, 350.000 } step 0.600 delta 180.000"},
                      TurnCase{"BeyondTheTolerance", -20.0f, 5.0f, 50, -0.4f,
                               "rotation { 2.000, -3.000, 350.000 } step -0.400 delta -20.000"},
                      TurnCase{"ExactlyTheTolerance", 5.0f, 5.0f, 0, 0.0f, ""},
                      TurnCase{"WithinTheTolerance", 4.0f, 5.0f, 0, 0.0f, ""},
                      TurnCase{"LongWayWithinTheTolerance", 357.0f, 5.0f, 0, 0.0f, ""}),
    [](const auto& info) { return info.param.name; });

} // namespace
