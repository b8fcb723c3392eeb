/*
 * Runs a whole landing from one key press in a scripted world. The fixture seats the player as
 * pilot of a plane 400 m up. From then on, each frame it moves the plane toward the target of the
 * latest recorded drive, park or plane-mission task for that plane. The test runs frames until
 * custody reports the taxi phase, then 600 more. It then checks the airstrip chosen, the monitor's
 * phase records and the order and targets of the task calls. It also checks that the landing gear
 * was controlled once and that the plane was parked at the runway start.
 */
#include "autopilot/custody.h"
#include "game/natives.h"
#include "tests/commands/scripted_world.h"
#include "tests/support/ground_natives.h"

#include <bit>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using airstrips::Airstrip;
using autopilot::custody;
using autopilot::LandingPhase;

namespace {

using command_testing::CommandTest;
using command_testing::firstClone;
using command_testing::planeModel;
using command_testing::playerPed;
using command_testing::slot;

// Handle of the plane. `followLatestTask` only takes tasks whose argument 1 is this handle.
constexpr Vehicle plane = 300;
// South-east of the southern runways, 400 m up; airstrip 5 starts closest.
const Vector3 takeOffPoint(-500.0f, -2500.0f, 400.0f);
// Horizontal step per frame. A 1000 m leg takes 100 frames, so the 6000-frame limit in the test
// covers about 60 km of flight.
constexpr float metresPerFrame = 10.0f;

// Flies the plane like a pilot AI that obeys at once: every frame it moves a
// fixed distance straight toward the point of its latest task, descending or
// climbing in proportion, nose along its track, and stops on the point.
class WholeLandingTest : public CommandTest {
  protected:
    void SetUp() override {
        CommandTest::SetUp();
        // Installs the shared answers for the ground natives before this fixture's own handlers
        // are set.
        testing_support::answerGroundNatives();
        addVehicle(plane, planeModel, 1);
        // Seat -1 is the pilot's seat, so the key press starts a landing rather than a seat change
        // alone.
        seatPed(playerPed, plane, -1);
        // The plane is marked as existing in the scripted world.
        existing.insert(plane);
        positions[plane] = takeOffPoint;
        // The player shares the plane's position, and `fly` keeps them together.
        positions[playerPed] = takeOffPoint;
        // Until a task is recorded the target is the start point, so the plane hovers where it is.
        taskPoint = takeOffPoint;
        // This native answers 1 on every call.
        host::setNativeHandler(natives::NATIVE_E43701C36CAFF1A4.hash,
                               [](host::NativeCall& call) { call.returnInt(1); });
        // Any gear control starts a countdown of three polls.
        host::setNativeHandler(natives::CONTROL_LANDING_GEAR.hash,
                               [this](host::NativeCall&) { gearPollsToGo = 3; });
        host::setNativeHandler(natives::GET_LANDING_GEAR_STATE.hash,
                               [this](host::NativeCall& call) {
                                   // The count stops at zero and leaves -1 untouched. Before any
                                   // gear control, every poll therefore answers 1.
                                   gearPollsToGo -= gearPollsToGo > 0 ? 1 : 0;
                                   // After one control call the polls answer 1, 1, then 0. They
                                   // keep answering 0 until the gear is controlled again.
                                   call.returnInt(gearPollsToGo == 0 ? 0 : 1);
                               });
        // Runs `fly` once per frame, after the tasks of earlier frames are recorded.
        host::setFrameHook([this] { fly(); });
    }

    void followLatestTask() {
        const auto& calls = host::recordedCalls();
        // Resumes from `callsSeen`, so each recorded call is read once. When a scan finds several
        // tasks, the last one sets the target.
        for (; callsSeen < calls.size(); ++callsSeen) {
            const host::NativeCall& call = calls[callsSeen];
            if (call.handleArg(1) != plane) {
                continue;
            }
            if (call.hash == natives::TASK_VEHICLE_DRIVE_TO_COORD.hash ||
                call.hash == natives::TASK_VEHICLE_PARK.hash) {
                // Drive-to-coord and park carry their target in arguments 2 to 4.
                taskPoint = Vector3(call.floatArg(2), call.floatArg(3), call.floatArg(4));
            } else if (call.hash == natives::TASK_PLANE_MISSION.hash) {
                // The plane mission carries its target in arguments 4 to 6.
                taskPoint = Vector3(call.floatArg(4), call.floatArg(5), call.floatArg(6));
            }
        }
    }

    void fly() {
        followLatestTask();
        Vector3& position = positions[plane];
        const float dx = taskPoint.x - position.x;
        const float dy = taskPoint.y - position.y;
        // Only the horizontal distance sets the step, and height follows by the same share. For
        // example, from (0, 0, 400) toward (30, 40, 100): remaining is 50, share is 0.2, and the
        // plane moves to (6, 8, 340).
        const float remaining = std::sqrt(dx * dx + dy * dy);
        if (remaining <= metresPerFrame) {
            // Within one step the plane lands exactly on the target. This also covers a target
            // straight above or below, and the heading is then left as it was.
            position = taskPoint;
        } else {
            const float share = metresPerFrame / remaining;
            position = Vector3(position.x + dx * share, position.y + dy * share,
                               position.z + (taskPoint.z - position.z) * share);
            headings[plane] = testing_support::headingOf(dx, dy);
        }
        positions[playerPed] = position;
    }

    Vector3 taskPoint;
    std::size_t callsSeen = 0;
    // A value of -1 means the gear was never controlled.
    int gearPollsToGo = -1;
};

// The monitor's records with each run of equal records shown once, and the
// step-by-step records of the turns and corrections left out.
std::vector<std::string> phaseRecords(const std::vector<std::string>& log) {
    std::vector<std::string> records;
    for (const std::string& line : log) {
        const bool detail = line.starts_with("rotation {") || line == "stabilizing rotation" ||
                            line == "apply force altuitude correction";
        if (!detail && (records.empty() || records.back() != line)) {
            records.push_back(line);
        }
    }
    return records;
}

TEST_F(WholeLandingTest, FromTheKeyPressInThePilotSeatToParkingAtTheRunwaysStart) {
    startPlugin();
    pressKey();
    ASSERT_EQ(custody.vehicle(), plane);
    EXPECT_EQ(custody.pilot(), firstClone);
    EXPECT_EQ(events({"feed:"}), (std::vector<std::string>{"feed: Landing at closest airstrip"}));
    // Custody follows the phases as the plane flies. The loop stops at the first frame that
    // reaches taxi, or after 6000 frames.
    for (int frame = 0; frame < 6000 && custody.phase() != LandingPhase::Taxi; ++frame) {
        host::runFrames(1);
    }
    ASSERT_EQ(custody.phase(), LandingPhase::Taxi);
    // Counted at taxi, so that the 600 extra frames can show that the monitor stopped writing.
    const std::size_t recordsAtTaxi = logLines().size();
    host::runFrames(600);

    ASSERT_NE(custody.airstrip(), nullptr);
    const Airstrip& airstrip = *custody.airstrip();
    // From the start point south-east of the southern runways, airstrip 5 is the closest.
    EXPECT_EQ(airstrip.id, 5);
    EXPECT_EQ(custody.vehicle(), plane);
    EXPECT_EQ(custody.pilot(), firstClone);

    const std::vector<std::string> log = logLines();
    EXPECT_EQ(log.size(), recordsAtTaxi) << "the monitor wrote on after taxi";
    EXPECT_EQ(phaseRecords(log),
              (std::vector<std::string>{
                  "before landing and change seat", "control 0", "seat -1 swap 0",
                  "correcting approach", "final approach", "correcting final approach", "landing",
                  "correcting landing", "touch down", "correcting touch down", "taxi"}));
    // The first turn is far enough to be made; the force held the plane down on approach.
    EXPECT_NE(std::find(log.begin(), log.end(), "apply force altuitude correction"), log.end());
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const std::string& line) { return line.starts_with("rotation {"); }),
              log.end());

    // A single drive-to-coord task leads to the approach point at a height of 100.
    const auto approachLegs = callsTo(natives::TASK_VEHICLE_DRIVE_TO_COORD.hash);
    ASSERT_EQ(approachLegs.size(), 1u);
    EXPECT_EQ(approachLegs[0].floatArg(2), airstrip.approachPoint.x);
    EXPECT_EQ(approachLegs[0].floatArg(3), airstrip.approachPoint.y);
    EXPECT_EQ(approachLegs[0].floatArg(4), 100.0f);

    const auto legs = callsTo(natives::TASK_PLANE_MISSION.hash);
    // Three missions, all given to the clone: final approach, then the runway end, then touchdown.
    ASSERT_EQ(legs.size(), 3u);
    const Vector3 legTargets[] = {airstrip.finalApproachPoint, airstrip.endPoint,
                                  airstrip.touchdownPoint};
    for (std::size_t i = 0; i < legs.size(); ++i) {
        EXPECT_EQ(legs[i].handleArg(0), firstClone) << i;
        EXPECT_EQ(legs[i].floatArg(4), legTargets[i].x) << i;
        EXPECT_EQ(legs[i].floatArg(5), legTargets[i].y) << i;
    }
    // The gear is controlled once, so its countdown runs a single time.
    EXPECT_EQ(callsTo(natives::CONTROL_LANDING_GEAR.hash).size(), 1u);

    const auto parks = callsTo(natives::TASK_VEHICLE_PARK.hash);
    ASSERT_EQ(parks.size(), 1u);
    // The park task takes the clone, the plane, the runway start and the landing heading, followed
    // by the fixed values 2, 0.0 and 1.
    EXPECT_EQ(parks[0].slots,
              (std::vector<std::uint64_t>{firstClone, plane, slot(airstrip.startPoint.x),
                                          slot(airstrip.startPoint.y), slot(airstrip.startPoint.z),
                                          slot(airstrip.landingHeading), 2, slot(0.0f), 1}));
    // Facing along the runway from its end toward its start.
    const Vector3 roll(airstrip.startPoint.x - airstrip.endPoint.x,
                       airstrip.startPoint.y - airstrip.endPoint.y, 0.0f);
    EXPECT_NEAR(airstrip.landingHeading, testing_support::headingOf(roll.x, roll.y), 0.01f);
}

} // namespace
