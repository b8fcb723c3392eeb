/*
 * Checks startLanding by running it against the AutopilotTest fixture, which records every native
 * call and lets a test answer chosen natives with handlers, then reading back the custody state
 * and the recorded calls. SetUp answers every model query with planeModel and puts the player near
 * airstrip 7 while the aircraft is over airstrip 4, so the airstrip picked shows whose position is
 * used. answerModelWidth supplies the model's bounding box, which the width table uses to steer
 * the choice among runways. The last three tests call startLanding twice and check what custody
 * keeps, replaces or deletes between the calls.
 */
#include "autopilot/custody.h"
#include "autopilot/landing_start.h"
#include "tests/autopilot/autopilot_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using autopilot::custody;
using autopilot::LandingPhase;
using autopilot::startLanding;

namespace {

using autopilot_testing::aircraftHandle;
using autopilot_testing::AutopilotTest;
using autopilot_testing::floatSlot;
using autopilot_testing::pilotHandle;
using autopilot_testing::playerHandle;

// Returned for every GET_ENTITY_MODEL call; the tests then expect this same value as the model
// passed to GET_MODEL_DIMENSIONS and to the drive task.
constexpr Hash planeModel = 0x97E55D11;
// A second aircraft and pilot, distinct from the fixture's handles, so a later startLanding call
// can be told apart from the first.
constexpr Vehicle otherAircraft = 70;
constexpr Ped otherPilot = 61;

class LandingStartTest : public AutopilotTest {
  protected:
    void SetUp() override {
        AutopilotTest::SetUp();
        host::setNativeHandler(natives::GET_ENTITY_MODEL.hash,
                               [](host::NativeCall& call) { call.returnHandle(planeModel); });
        // The player stands at airstrip 7; the aircraft flies over airstrip 4.
        playerPosition = Vector3(2150.0f, 4810.0f, 42.0f);
        // Far from the player, so a choice made from the aircraft's position would not give
        // airstrip 7.
        aircraft.position = Vector3(-1023.0f, -3324.0f, 300.0f);
    }

    void answerModelWidth(float halfWidth) {
        host::setNativeHandler(
            natives::GET_MODEL_DIMENSIONS.hash, [this, halfWidth](host::NativeCall& call) {
                // Arguments 1 and 2 are the out-pointers for the minimum and maximum corners.
                Vector3* minimum = call.pointerArg<Vector3>(1);
                Vector3* maximum = call.pointerArg<Vector3>(2);
                // Read before writing, so the flag tells whether startLanding zeroed the corners
                // it passed in.
                dimensionsArrivedZeroed = minimum->x == 0.0f && minimum->y == 0.0f &&
                                          maximum->x == 0.0f && maximum->y == 0.0f;
                // Long and tall, so only the x extent can give the width.
                *minimum = Vector3(-halfWidth, -80.0f, -10.0f);
                *maximum = Vector3(halfWidth, 80.0f, 10.0f);
            });
    }

    bool dimensionsArrivedZeroed = false;
};

TEST_F(LandingStartTest, SendsTheAircraftAtHeight100TowardTheApproachPointNearestThePlayer) {
    // A half-width of 5 leaves the nearest runway, 7, in reach, whereas the width table moves the
    // choice to 9 at 10.
    answerModelWidth(5.0f);
    runToEnd([] { startLanding(pilotHandle, aircraftHandle, autopilot::LandingMode::standard); });

    EXPECT_EQ(custody.vehicle(), aircraftHandle);
    EXPECT_EQ(custody.pilot(), pilotHandle);
    ASSERT_NE(custody.airstrip(), nullptr);
    EXPECT_EQ(custody.airstrip()->id, 7);
    EXPECT_EQ(custody.phase(), LandingPhase::Approach);
    ASSERT_TRUE(custody.airstrip()->approachPointCached);
    EXPECT_TRUE(dimensionsArrivedZeroed);
    EXPECT_EQ(callsTo(natives::GET_MODEL_DIMENSIONS.hash).at(0).handleArg(0), planeModel);
    // Every coordinate query is of the player; the aircraft's own position is never read here.
    for (const host::NativeCall& coords : callsTo(natives::GET_ENTITY_COORDS.hash)) {
        EXPECT_EQ(coords.handleArg(0), playerHandle);
    }

    const Vector3 approach = custody.airstrip()->approachPoint;
    const auto drives = callsTo(natives::TASK_VEHICLE_DRIVE_TO_COORD.hash);
    ASSERT_EQ(drives.size(), 1u);
    // Exact slots of the one drive task: pilot, aircraft, the cached approach point's x and y,
    // then 100 as the height in place of the point's own z, followed by fixed values and the
    // model.
    EXPECT_EQ(drives[0].slots,
              (std::vector<std::uint64_t>{pilotHandle, aircraftHandle, floatSlot(approach.x),
                                          floatSlot(approach.y), floatSlot(100.0f),
                                          floatSlot(100.0f), floatSlot(20.0f), planeModel,
                                          0x1000000, floatSlot(0.1f), floatSlot(1.0f)}));
    const std::vector<std::uint64_t> hashes = hashesUnderTest();
    ASSERT_FALSE(hashes.empty());
    // Keeping the task is the last native call, after the drive task has been given.
    EXPECT_EQ(hashes.back(), natives::SET_PED_KEEP_TASK.hash);
    EXPECT_EQ(callsTo(natives::SET_PED_KEEP_TASK.hash).at(0).slots,
              (std::vector<std::uint64_t>{pilotHandle, 1}));
    // Nothing was held before, so nothing is deleted, and a fresh start writes no log line.
    EXPECT_TRUE(callsTo(natives::DELETE_ENTITY.hash).empty());
    EXPECT_TRUE(logLines().empty());
}

struct WidthCase {
    const char* name;
    // nullopt installs no dimensions handler, leaving the corners as startLanding passed them.
    std::optional<float> halfWidth;
    int airstripId;
};

void PrintTo(const WidthCase& row, std::ostream* out) { *out << row.name; }

class LandingWidth : public LandingStartTest, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(LandingWidth, TheModelsXExtentChoosesAmongTheRunwaysNearThePlayer) {
    if (GetParam().halfWidth) {
        answerModelWidth(*GetParam().halfWidth);
    }
    runToEnd([] { startLanding(pilotHandle, aircraftHandle, autopilot::LandingMode::standard); });
    ASSERT_NE(custody.airstrip(), nullptr);
    EXPECT_EQ(custody.airstrip()->id, GetParam().airstripId);
}

// Untouched corners give 7, the runway nearest the player; a half-width of exactly 10 already
// moves the choice to 9; at 60 no runway takes the model and airstrip 4 is expected.
INSTANTIATE_TEST_SUITE_P(Models, LandingWidth,
                         ::testing::Values(WidthCase{"DimensionsLeftUntouched", std::nullopt, 7},
                                           WidthCase{"ExactlyTheSmallLimit", 10.0f, 9},
                                           WidthCase{"TooWideForEveryRunway", 60.0f, 4}),
                         [](const auto& info) { return info.param.name; });

// A second call for the held aircraft keeps it, takes the new pilot, resets the phase from
// TouchDown to Approach and gives a second drive task, without marking or deleting anything.
TEST_F(LandingStartTest, TheSameAircraftStaysAndStartsOverFromApproach) {
    runToEnd([] {
        startLanding(pilotHandle, aircraftHandle, autopilot::LandingMode::standard);
        custody.advance(LandingPhase::TouchDown);
        startLanding(otherPilot, aircraftHandle, autopilot::LandingMode::standard);
    });
    EXPECT_EQ(custody.vehicle(), aircraftHandle);
    EXPECT_EQ(custody.pilot(), otherPilot);
    EXPECT_EQ(custody.phase(), LandingPhase::Approach);
    EXPECT_TRUE(callsTo(natives::SET_ENTITY_AS_MISSION_ENTITY.hash).empty());
    EXPECT_TRUE(callsTo(natives::DELETE_ENTITY.hash).empty());
    const auto drives = callsTo(natives::TASK_VEHICLE_DRIVE_TO_COORD.hash);
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_EQ(drives[1].handleArg(0), otherPilot);
}

TEST_F(LandingStartTest, AnotherAircraftIsTakenOnlyAfterTheOneHeldIsDeleted) {
    std::optional<Vehicle> handleAtDeletion;
    // Records the handle as DELETE_ENTITY receives it, then writes 0 back through the pointer.
    host::setNativeHandler(natives::DELETE_ENTITY.hash, [&](host::NativeCall& call) {
        Vehicle* handle = call.pointerArg<Vehicle>(0);
        handleAtDeletion = *handle;
        *handle = 0;
    });
    runToEnd([this] {
        startLanding(pilotHandle, aircraftHandle, autopilot::LandingMode::standard);
        // Calls from the first startLanding are left out of callsUnderTest and hashesUnderTest
        // from here on.
        markCalls();
        startLanding(otherPilot, otherAircraft, autopilot::LandingMode::standard);
    });
    EXPECT_EQ(handleAtDeletion, aircraftHandle);
    EXPECT_EQ(custody.vehicle(), otherAircraft);
    EXPECT_EQ(custody.pilot(), otherPilot);
    EXPECT_EQ(custody.phase(), LandingPhase::Approach);

    const auto mission = callsUnderTest(natives::SET_ENTITY_AS_MISSION_ENTITY.hash);
    ASSERT_EQ(mission.size(), 1u);
    // The held aircraft, with both flags 1, is made a mission entity before it is deleted.
    EXPECT_EQ(mission[0].slots, (std::vector<std::uint64_t>{aircraftHandle, 1, 1}));
    const std::vector<std::uint64_t> hashes = hashesUnderTest();
    ASSERT_GE(hashes.size(), 3u);
    // The old aircraft is marked and deleted before the new one's model is asked for, so the new
    // aircraft is looked at only once the old is gone.
    EXPECT_EQ(hashes[0], natives::SET_ENTITY_AS_MISSION_ENTITY.hash);
    EXPECT_EQ(hashes[1], natives::DELETE_ENTITY.hash);
    EXPECT_EQ(hashes[2], natives::GET_ENTITY_MODEL.hash);
    EXPECT_EQ(callsUnderTest(natives::GET_ENTITY_MODEL.hash).at(0).handleArg(0), otherAircraft);
}

TEST_F(LandingStartTest, WithoutAPilotNoLandingStartsAndTheAircraftHeldStays) {
    runToEnd([this] {
        startLanding(pilotHandle, aircraftHandle, autopilot::LandingMode::standard);
        markCalls();
        // A pilot handle of 0 makes startLanding return before any native call, leaving the first
        // landing as it was.
        startLanding(0, otherAircraft, autopilot::LandingMode::standard);
    });
    EXPECT_EQ(custody.vehicle(), aircraftHandle);
    EXPECT_EQ(custody.pilot(), pilotHandle);
    EXPECT_NE(custody.airstrip(), nullptr);
    EXPECT_EQ(custody.phase(), LandingPhase::Approach);
    EXPECT_TRUE(hashesUnderTest().empty());
}

} // namespace
