/*
 * Drives runPhaseMonitor through the AutopilotTest fixture: each test holds the aircraft in
 * custody in a chosen phase, marks the calls made so far, runs the monitor once or a few times and
 * checks the phase reached, the log lines and the native calls made. runMonitorIn does the common
 * setup, placing the aircraft on the runway's axis at a given height, while the distance the
 * monitor compares is set directly through aircraft.distanceSquared. The tables cover the radius
 * and height thresholds for moving on, the leg given at each change, parking, ending custody, the
 * 10 ms gate, lowering the gear and turning the nose before a leg.
 */
#include "autopilot/custody.h"
#include "autopilot/phase_monitor.h"
#include "platform/tick.h"
#include "tests/autopilot/autopilot_fixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using airstrips::Airstrip;
using airstrips::airstripCatalogue;
using autopilot::custody;
using autopilot::LandingPhase;
using autopilot::runPhaseMonitor;

namespace {

using autopilot_testing::aircraftHandle;
using autopilot_testing::AutopilotTest;
using autopilot_testing::floatSlot;
using autopilot_testing::pilotHandle;

// Airstrip 4 lies at 14.25 at both ends: the reference height of the
// corrections and the height of every point the legs fly to.
constexpr float runwayHeight = 14.25f;
// The largest float below 160000, the square of 400: just inside the Approach radius, since the
// rows expect exactly 160000 to keep the phase.
const float justInside400 = std::nextafter(160000.0f, 0.0f);
// The same for 40000, the square of 200, the radius of the later phases.
const float justInside200 = std::nextafter(40000.0f, 0.0f);

// Log texts that logLines() is compared against exactly, spelling included.
const std::string force = "apply force altuitude correction";
const std::string levelled = "stabilizing rotation";

class PhaseMonitorTest : public AutopilotTest {
  protected:
    // Holds the aircraft in `phase` on the runway's extended axis, nose along the
    // landing heading (so no turn is due), `height` above the runway's start
    // point, then runs the monitor once.
    void runMonitorIn(LandingPhase phase, float height, int airstripId = 4) {
        runToEnd([&] {
            Airstrip& airstrip = preparedAirstrip(airstripId);
            // Only x and y come from the approach point; the distance the monitor compares is the
            // one in aircraft.distanceSquared, so these coordinates fix the VDIST2 arguments, not
            // the threshold outcome.
            const Vector3 approach = airstrip.getApproachPoint();
            // Height counts from the start point's z, so a height of 0 sits level with the
            // runway's start.
            aircraft.position =
                Vector3(approach.x, approach.y, airstrip.getStartPoint().z + height);
            aircraft.heading = airstrip.getLandingHeading();
            holdAircraft(airstrip, phase);
            // Everything before this, the custody setup included, is left out of callsUnderTest
            // and hashesUnderTest.
            markCalls();
            runPhaseMonitor();
        });
    }
};

struct PhaseCase {
    const char* name;
    LandingPhase phase;
    // Stored into aircraft.distanceSquared; compared against 160000 in Approach and 40000 in the
    // other phases.
    float distanceSquared;
    float height; // above the start point
    LandingPhase after;
    std::vector<std::string> log;
    int airstripId = 4;
};

// The point each phase flies toward, and so measures the aircraft's distance to.
Vector3 Airstrip::*pointTestedIn(LandingPhase phase) {
    switch (phase) {
    case LandingPhase::Approach:
        return &Airstrip::approachPoint;
    case LandingPhase::FinalApproach:
        return &Airstrip::finalApproachPoint;
    case LandingPhase::Landing:
        return &Airstrip::endPoint;
    // TouchDown and any other phase measure to the touchdown point.
    default:
        return &Airstrip::touchdownPoint;
    }
}

void PrintTo(const PhaseCase& row, std::ostream* out) { *out << row.name; }

class PhaseTable : public PhaseMonitorTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(PhaseTable, InsideTheRadiusMovesOnOutsideCorrects) {
    const PhaseCase& row = GetParam();
    // Set before runMonitorIn so the monitor's single distance query returns it.
    aircraft.distanceSquared = row.distanceSquared;
    runMonitorIn(row.phase, row.height, row.airstripId);
    EXPECT_EQ(custody.phase(), row.after);
    EXPECT_EQ(logLines(), row.log);
    EXPECT_EQ(custody.vehicle(), aircraftHandle);
    // A changed phase must come with exactly one new task, a plane mission or a park, and every
    // force line in the log with exactly one force call.
    const bool movedOn = row.after != row.phase;
    const std::size_t forces = std::count(row.log.begin(), row.log.end(), force);
    EXPECT_EQ(callsUnderTest(natives::APPLY_FORCE_TO_ENTITY_CENTER_OF_MASS.hash).size(), forces);
    const std::size_t tasks = callsUnderTest(natives::TASK_PLANE_MISSION.hash).size() +
                              callsUnderTest(natives::TASK_VEHICLE_PARK.hash).size();
    EXPECT_EQ(tasks, movedOn ? 1u : 0u);
    // The distance is taken in the ground plane, target point first.
    const auto distances = callsUnderTest(natives::VDIST2.hash);
    ASSERT_EQ(distances.size(), 1u);
    // Catalogue index is the airstrip id minus 1.
    const Vector3 tested =
        airstripCatalogue[static_cast<std::size_t>(row.airstripId - 1)]->*pointTestedIn(row.phase);
    EXPECT_EQ(distances[0].floatArg(0), tested.x) << "distance measured to another point";
    EXPECT_EQ(distances[0].floatArg(1), tested.y) << "distance measured to another point";
    EXPECT_EQ(distances[0].floatArg(2), 0.0f);
    EXPECT_EQ(distances[0].floatArg(3), aircraft.position.x);
    EXPECT_EQ(distances[0].floatArg(5), 0.0f);
}

// Worked rows on airstrip 4: in Approach at the radius, 50 above the start is only corrected while
// 75 also pushes with a force, and just inside the radius the phase moves on even at 75.
// FinalApproach allows 10 but forces at 10.5; Landing allows 2.5 but forces at 5, and Landing and
// TouchDown also log stabilizing rotation. TouchDown moves to Taxi either inside the radius, even
// at 50, or below 5 at any distance; at 5 it is corrected even far out.
INSTANTIATE_TEST_SUITE_P(Thresholds, PhaseTable,
                         ::testing::Values(PhaseCase{"ApproachAtTheRadius",
                                                     LandingPhase::Approach,
                                                     160000.0f,
                                                     50.0f,
                                                     LandingPhase::Approach,
                                                     {"correcting approach"}},
                                           PhaseCase{"ApproachAtTheRadiusTooHigh",
                                                     LandingPhase::Approach,
                                                     160000.0f,
                                                     75.0f,
                                                     LandingPhase::Approach,
                                                     {force, "correcting approach"}},
                                           PhaseCase{"ApproachInside",
                                                     LandingPhase::Approach,
                                                     justInside400,
                                                     75.0f,
                                                     LandingPhase::FinalApproach,
                                                     {"final approach"}},
                                           PhaseCase{"FinalApproachAtTheRadius",
                                                     LandingPhase::FinalApproach,
                                                     40000.0f,
                                                     10.0f,
                                                     LandingPhase::FinalApproach,
                                                     {"correcting final approach"}},
                                           PhaseCase{"FinalApproachAtTheRadiusTooHigh",
                                                     LandingPhase::FinalApproach,
                                                     40000.0f,
                                                     10.5f,
                                                     LandingPhase::FinalApproach,
                                                     {force, "correcting final approach"}},
                                           PhaseCase{"FinalApproachInside",
                                                     LandingPhase::FinalApproach,
                                                     justInside200,
                                                     10.0f,
                                                     LandingPhase::Landing,
                                                     {"landing"}},
                                           PhaseCase{"LandingAtTheRadius",
                                                     LandingPhase::Landing,
                                                     40000.0f,
                                                     2.5f,
                                                     LandingPhase::Landing,
                                                     {levelled, "correcting landing"}},
                                           PhaseCase{"LandingAtTheRadiusTooHigh",
                                                     LandingPhase::Landing,
                                                     40000.0f,
                                                     5.0f,
                                                     LandingPhase::Landing,
                                                     {force, levelled, "correcting landing"}},
                                           PhaseCase{"LandingInside",
                                                     LandingPhase::Landing,
                                                     justInside200,
                                                     5.0f,
                                                     LandingPhase::TouchDown,
                                                     {"touch down"}},
                                           PhaseCase{"TouchDownFarAndHigh",
                                                     LandingPhase::TouchDown,
                                                     90000.0f,
                                                     5.0f,
                                                     LandingPhase::TouchDown,
                                                     {force, levelled, "correcting touch down"}},
                                           PhaseCase{"TouchDownAtTheRadiusAndHigh",
                                                     LandingPhase::TouchDown,
                                                     40000.0f,
                                                     5.0f,
                                                     LandingPhase::TouchDown,
                                                     {force, levelled, "correcting touch down"}},
                                           PhaseCase{"TouchDownFarButLow",
                                                     LandingPhase::TouchDown,
                                                     90000.0f,
                                                     4.9f,
                                                     LandingPhase::Taxi,
                                                     {"taxi"}},
                                           PhaseCase{"TouchDownInsideAndHigh",
                                                     LandingPhase::TouchDown,
                                                     justInside200,
                                                     50.0f,
                                                     LandingPhase::Taxi,
                                                     {"taxi"}},
                                           // Corrected against the start point: from the end
                                           // point, 0.8 higher, these would be within tolerance.
                                           PhaseCase{"ApproachOn8TooHighOverTheStart",
                                                     LandingPhase::Approach,
                                                     160000.0f,
                                                     50.5f,
                                                     LandingPhase::Approach,
                                                     {force, "correcting approach"},
                                                     8},
                                           PhaseCase{"LandingOn8TooHighOverTheStart",
                                                     LandingPhase::Landing,
                                                     40000.0f,
                                                     3.0f,
                                                     LandingPhase::Landing,
                                                     {force, levelled, "correcting landing"},
                                                     8},
                                           // 4.5 over the touchdown point, which takes the end
                                           // point's height: parked, though 5.3 over the start.
                                           PhaseCase{"TouchDownOn8FarButLowOverTheTouchdownPoint",
                                                     LandingPhase::TouchDown,
                                                     90000.0f,
                                                     5.3f,
                                                     LandingPhase::Taxi,
                                                     {"taxi"},
                                                     8}),
                         [](const auto& info) { return info.param.name; });

struct LegCase {
    const char* name;
    LandingPhase phase;
    // Member pointer to the point the new leg should fly to, read from airstrip 4 when checked.
    Vector3 Airstrip::*target;
    // angularDrag and unk sit between the fixed 4 and the landing heading in the mission's slots;
    // maxZ and minZ follow the heading.
    float angularDrag;
    float unk;
    float maxZ;
    float minZ;
};

void PrintTo(const LegCase& row, std::ostream* out) { *out << row.name; }

class Legs : public PhaseMonitorTest, public ::testing::WithParamInterface<LegCase> {};

TEST_P(Legs, EachPhaseChangeGivesThePilotTheNextLegAlongTheLandingHeading) {
    const LegCase& row = GetParam();
    // Distance 0 puts the aircraft inside any radius, so the monitor moves on and gives the next
    // leg at once.
    aircraft.distanceSquared = 0.0f;
    runMonitorIn(row.phase, 0.0f);
    // Index 3 is airstrip 4, the one runMonitorIn uses by default.
    const Airstrip& airstrip = *airstripCatalogue[3];
    const Vector3 target = airstrip.*row.target;
    const auto missions = callsUnderTest(natives::TASK_PLANE_MISSION.hash);
    ASSERT_EQ(missions.size(), 1u);
    // The leg's z is the target point's own z and its heading the runway's landing heading.
    EXPECT_EQ(missions[0].slots,
              (std::vector<std::uint64_t>{pilotHandle, aircraftHandle, 0, 0, floatSlot(target.x),
                                          floatSlot(target.y), floatSlot(target.z), 4,
                                          floatSlot(row.angularDrag), floatSlot(row.unk),
                                          floatSlot(airstrip.landingHeading), floatSlot(row.maxZ),
                                          floatSlot(row.minZ), 0}));
    const std::vector<std::uint64_t> hashes = hashesUnderTest();
    const auto mission = std::find(hashes.begin(), hashes.end(), natives::TASK_PLANE_MISSION.hash);
    // Guards the dereference: keeping the task must directly follow the mission, so a mission as
    // the last call fails here.
    ASSERT_NE(mission + 1, hashes.end());
    EXPECT_EQ(*(mission + 1), natives::SET_PED_KEEP_TASK.hash);
    EXPECT_EQ(callsUnderTest(natives::SET_PED_KEEP_TASK.hash).at(0).slots,
              (std::vector<std::uint64_t>{pilotHandle, 1}));
}

// Each phase's leg goes to the point the following phase measures: leaving Approach flies to the
// final approach point, leaving FinalApproach to the end point, leaving Landing to the touchdown
// point, with the z limits stepping down from 5 and 2 to 2 and 0 to 0 and -2.
INSTANTIATE_TEST_SUITE_P(
    Phases, Legs,
    ::testing::Values(LegCase{"FinalApproach", LandingPhase::Approach,
                              &Airstrip::finalApproachPoint, 50.0f, 25.0f, 5.0f, 2.0f},
                      LegCase{"Landing", LandingPhase::FinalApproach, &Airstrip::endPoint, 20.0f,
                              10.0f, 2.0f, 0.0f},
                      LegCase{"TouchDown", LandingPhase::Landing, &Airstrip::touchdownPoint, 20.0f,
                              10.0f, 0.0f, -2.0f}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhaseMonitorTest, LeavingTouchDownParksAtTheStartPointFacingTheLandingHeading) {
    aircraft.distanceSquared = 0.0f;
    // Inside the radius in TouchDown moves on to Taxi, which parks instead of giving a plane
    // mission.
    runMonitorIn(LandingPhase::TouchDown, 0.0f);
    const Airstrip& airstrip = *airstripCatalogue[3];
    const auto parks = callsUnderTest(natives::TASK_VEHICLE_PARK.hash);
    ASSERT_EQ(parks.size(), 1u);
    // The park target is the start point with the landing heading, followed by the fixed 2, 0.0
    // and 1.
    EXPECT_EQ(parks[0].slots,
              (std::vector<std::uint64_t>{
                  pilotHandle, aircraftHandle, floatSlot(airstrip.startPoint.x),
                  floatSlot(airstrip.startPoint.y), floatSlot(airstrip.startPoint.z),
                  floatSlot(airstrip.landingHeading), 2, floatSlot(0.0f), 1}));
    EXPECT_EQ(hashesUnderTest().back(), natives::SET_PED_KEEP_TASK.hash);
    EXPECT_EQ(callsUnderTest(natives::SET_PED_KEEP_TASK.hash).at(0).slots,
              (std::vector<std::uint64_t>{pilotHandle, 1}));
}

TEST_F(PhaseMonitorTest, InTaxiOnlyTheAircraftsExistenceIsAsked) {
    // Fully under water, which ends custody in other phases, yet in Taxi only existence is
    // checked.
    aircraft.submergedLevel = 1.0f;
    runMonitorIn(LandingPhase::Taxi, 0.0f);
    EXPECT_EQ(hashesUnderTest(), (std::vector<std::uint64_t>{natives::DOES_ENTITY_EXIST.hash}));
    EXPECT_EQ(custody.vehicle(), aircraftHandle);
    EXPECT_EQ(custody.phase(), LandingPhase::Taxi);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(PhaseMonitorTest, AfterCustodyEndsNothingIsAskedAndTheGateIsLeftAsItWas) {
    runToEnd([] {
        holdAircraft(preparedAirstrip(), LandingPhase::Approach);
        // Released before the run; takeRecordedCalls then empties the record, so any call found
        // afterward comes from the monitor.
        custody.release();
        host::takeRecordedCalls();
        runPhaseMonitor();
    });
    EXPECT_TRUE(host::recordedCalls().empty());
    // The run stamp stays 0: with nothing held, the monitor does not write it.
    EXPECT_EQ(custody.lastMonitorTick(), 0u);
}

struct CustodyCase {
    const char* name;
    LandingPhase phase;
    // exists and submergedLevel feed the fake aircraft; released and deleted are the expected
    // outcomes.
    bool exists;
    float submergedLevel;
    bool released;
    bool deleted;
};

void PrintTo(const CustodyCase& row, std::ostream* out) { *out << row.name; }

class Custody : public PhaseMonitorTest, public ::testing::WithParamInterface<CustodyCase> {};

TEST_P(Custody, EndsSilentlyWhenTheAircraftIsGoneOrFullyUnderWater) {
    const CustodyCase& row = GetParam();
    aircraft.exists = row.exists;
    aircraft.submergedLevel = row.submergedLevel;
    // Far outside every radius, so no phase can move on and only custody can change.
    aircraft.distanceSquared = 1e9f;
    std::optional<Vehicle> handleAtDeletion;
    host::setNativeHandler(natives::DELETE_ENTITY.hash, [&](host::NativeCall& call) {
        // Only records the handle; unlike the landing-start test, the pointer is not cleared.
        handleAtDeletion = *call.pointerArg<Vehicle>(0);
    });
    runMonitorIn(row.phase, 0.0f);

    if (row.released) {
        EXPECT_EQ(custody.vehicle(), 0u);
        EXPECT_EQ(custody.pilot(), 0u);
        EXPECT_EQ(custody.airstrip(), nullptr);
        EXPECT_EQ(custody.phase(), LandingPhase::Idle);
        EXPECT_TRUE(logLines().empty());
    } else {
        EXPECT_EQ(custody.vehicle(), aircraftHandle);
        EXPECT_EQ(custody.phase(), row.phase);
    }
    const auto mission = callsUnderTest(natives::SET_ENTITY_AS_MISSION_ENTITY.hash);
    // A mission-entity mark happens exactly when the aircraft is deleted, and the deletion is the
    // monitor's last native call.
    ASSERT_EQ(mission.size(), row.deleted ? 1u : 0u);
    if (row.deleted) {
        EXPECT_EQ(mission[0].slots, (std::vector<std::uint64_t>{aircraftHandle, 1, 1}));
        EXPECT_EQ(handleAtDeletion, aircraftHandle);
        const std::vector<std::uint64_t> hashes = hashesUnderTest();
        EXPECT_EQ(hashes.back(), natives::DELETE_ENTITY.hash);
    } else {
        EXPECT_FALSE(handleAtDeletion);
    }
}

// A vanished aircraft is released without deletion, in Taxi too; a level of 1.0 releases and
// deletes it in Approach and TouchDown, while 0.99 is kept and Taxi ignores the water.
INSTANTIATE_TEST_SUITE_P(
    States, Custody,
    ::testing::Values(
        CustodyCase{"GoneInApproach", LandingPhase::Approach, false, 0.0f, true, false},
        CustodyCase{"GoneInTaxi", LandingPhase::Taxi, false, 0.0f, true, false},
        CustodyCase{"UnderWaterInApproach", LandingPhase::Approach, true, 1.0f, true, true},
        CustodyCase{"UnderWaterInTouchDown", LandingPhase::TouchDown, true, 1.0f, true, true},
        CustodyCase{"AlmostUnderWaterInApproach", LandingPhase::Approach, true, 0.99f, false,
                    false},
        CustodyCase{"UnderWaterInTaxi", LandingPhase::Taxi, true, 1.0f, false, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(PhaseMonitorTest, RunsAtMostOncePer10Milliseconds) {
    aircraft.distanceSquared = 1e9f;
    std::uint64_t tickOfFirstRun = 0;
    runToEnd([&] {
        holdAircraft(preparedAirstrip(), LandingPhase::Approach);
        runPhaseMonitor();
        // The second call in the same frame is held back by the gate; scriptWait(0) moves to the
        // next frame, so the third call runs.
        tickOfFirstRun = custody.lastMonitorTick();
        runPhaseMonitor();
        scriptWait(0);
        runPhaseMonitor();
    });
    // 1000 / defaultFramesPerSecond is one frame in milliseconds: the first run is stamped one
    // frame after clockStartMs and the third two frames after, giving two log lines and two
    // existence checks for three calls.
    EXPECT_EQ(tickOfFirstRun, host::clockStartMs + 1000 / host::defaultFramesPerSecond);
    EXPECT_EQ(custody.lastMonitorTick(), host::clockStartMs + 2000 / host::defaultFramesPerSecond);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"correcting approach", "correcting approach"}));
    EXPECT_EQ(callsTo(natives::DOES_ENTITY_EXIST.hash).size(), 2u);
}

struct GateCase {
    const char* name;
    // Milliseconds between the back-dated stamp and now.
    std::uint64_t sinceLastRun;
    bool runs;
};

void PrintTo(const GateCase& row, std::ostream* out) { *out << row.name; }

class Gate : public PhaseMonitorTest, public ::testing::WithParamInterface<GateCase> {};

// Frames are 16 or 17 ms apart, so the boundary is set on the clock directly.
TEST_P(Gate, OnlyMoreThan10MillisecondsAfterTheLastRunDoesTheMonitorRunAgain) {
    const GateCase& row = GetParam();
    aircraft.distanceSquared = 1e9f;
    std::uint64_t now = 0;
    runToEnd([&] {
        holdAircraft(preparedAirstrip(), LandingPhase::Approach);
        now = GetTickCount64();
        // Back-dates the last run so the gap is exact: 10 ms is held back and leaves the stamp
        // alone, 11 ms runs and stamps now, so the gate needs strictly more than 10.
        custody.stampMonitorRun(now - row.sinceLastRun);
        markCalls();
        runPhaseMonitor();
    });
    EXPECT_EQ(callsUnderTest(natives::DOES_ENTITY_EXIST.hash).size(), row.runs ? 1u : 0u)
        << "the monitor's 10 ms gate " << (row.runs ? "held back" : "let through") << " a run "
        << row.sinceLastRun << " ms after the last";
    EXPECT_EQ(custody.lastMonitorTick(), row.runs ? now : now - row.sinceLastRun);
}

INSTANTIATE_TEST_SUITE_P(Boundary, Gate,
                         ::testing::Values(GateCase{"Exactly10Ms", 10, false},
                                           GateCase{"Just11Ms", 11, true}),
                         [](const auto& info) { return info.param.name; });

struct GearCase {
    const char* name;
    // available is the fake aircraft's answer on gear availability, downFromPoll the poll from
    // which the gear reads as down (nullopt for never); commands, polls and waits are the expected
    // gear commands, polls made and waits of 5.
    int available;
    std::optional<int> downFromPoll;
    std::size_t commands;
    int polls;
    std::size_t waits;
};

void PrintTo(const GearCase& row, std::ostream* out) { *out << row.name; }

class Gear : public PhaseMonitorTest, public ::testing::WithParamInterface<GearCase> {};

TEST_P(Gear, IsLoweredBeforeTheLandingLegAndWaitedForAtMost40Polls) {
    const GearCase& row = GetParam();
    aircraft.gearAvailable = row.available;
    aircraft.gearDownFromPoll = row.downFromPoll;
    aircraft.distanceSquared = 0.0f;
    // Distance 0 in FinalApproach moves on to Landing, the step that lowers the gear before its
    // leg.
    runMonitorIn(LandingPhase::FinalApproach, 0.0f);

    const auto commands = callsUnderTest(natives::CONTROL_LANDING_GEAR.hash);
    ASSERT_EQ(commands.size(), row.commands);
    if (row.commands > 0) {
        // The gear command carries the aircraft and 0.
        EXPECT_EQ(commands[0].slots, (std::vector<std::uint64_t>{aircraftHandle, 0}));
    }
    EXPECT_EQ(aircraft.gearPolls, row.polls);
    EXPECT_EQ(waitsOf(5), row.waits);
    // The leg follows the gear whatever it reported.
    const std::vector<std::uint64_t> hashes = hashesUnderTest();
    const auto leg = std::find(hashes.begin(), hashes.end(), natives::TASK_PLANE_MISSION.hash);
    ASSERT_NE(leg, hashes.end());
    // No gear poll comes after the leg, so the waiting is over before the pilot is tasked.
    EXPECT_EQ(std::find(leg, hashes.end(), natives::GET_LANDING_GEAR_STATE.hash), hashes.end());
    EXPECT_EQ(custody.phase(), LandingPhase::Landing);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"landing"}));
}

// Only an availability answer of 1 lowers the gear; 0 and 2 skip it. Polls stop at the first that
// reads down, with a wait of 5 between consecutive polls, so down at poll 3 costs 3 polls and 2
// waits, and gear that never comes down is given up on after 40 polls and 39 waits, still reaching
// Landing.
INSTANTIATE_TEST_SUITE_P(Answers, Gear,
                         ::testing::Values(GearCase{"NoGear", 0, std::nullopt, 0, 0, 0},
                                           GearCase{"AnswerOtherThanOne", 2, 1, 0, 0, 0},
                                           GearCase{"DownAtOnce", 1, 1, 1, 1, 0},
                                           GearCase{"DownAtTheThirdPoll", 1, 3, 1, 3, 2},
                                           GearCase{"DownAtTheLastPoll", 1, 40, 1, 40, 39},
                                           GearCase{"NeverDown", 1, std::nullopt, 1, 40, 39}),
                         [](const auto& info) { return info.param.name; });

struct TurnCase {
    const char* name;
    LandingPhase phase;
    Vector3 Airstrip::*target;
    // steps is the expected number of SET_ENTITY_ROTATION calls; movedOn the last log line, the
    // phase's own.
    std::size_t steps;
    const char* movedOn;
};

void PrintTo(const TurnCase& row, std::ostream* out) { *out << row.name; }

class TurnBeforeLeg : public PhaseMonitorTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnBeforeLeg, TheNoseIsTurnedTowardTheNextPointBeforeTheLegIsGiven) {
    const TurnCase& row = GetParam();
    aircraft.distanceSquared = 0.0f;
    Vector3 target;
    float bearing = 0.0f;
    runToEnd([&] {
        Airstrip& airstrip = preparedAirstrip();
        target = airstrip.*row.target;
        // Beside the runway axis, nose north: the turn is well over either tolerance.
        aircraft.position = Vector3(target.x + 2000.0f, target.y - 1000.0f, runwayHeight);
        aircraft.heading = 0.0f;
        // Expected bearing from the aircraft to the target, for checking that the last rotation
        // completes the turn.
        bearing = testing_support::headingOf(target.x - aircraft.position.x,
                                             target.y - aircraft.position.y);
        holdAircraft(airstrip, row.phase);
        markCalls();
        runPhaseMonitor();
    });
    const auto bearings = callsUnderTest(natives::GET_HEADING_FROM_VECTOR_2D.hash);
    ASSERT_EQ(bearings.size(), 1u);
    // The vector runs from the aircraft to the target point, with the x and y differences as its
    // two arguments.
    EXPECT_EQ(bearings[0].floatArg(0), target.x - aircraft.position.x);
    EXPECT_EQ(bearings[0].floatArg(1), target.y - aircraft.position.y);
    const std::vector<std::uint64_t> hashes = hashesUnderTest();
    // The current heading is read before the bearing is asked for.
    EXPECT_LT(std::find(hashes.begin(), hashes.end(), natives::GET_ENTITY_HEADING.hash),
              std::find(hashes.begin(), hashes.end(), natives::GET_HEADING_FROM_VECTOR_2D.hash));

    const auto rotations = callsUnderTest(natives::SET_ENTITY_ROTATION.hash);
    ASSERT_EQ(rotations.size(), row.steps);
    // Argument 3 is the z rotation: the last step has turned the nose by the full bearing minus
    // heading, within 0.01.
    EXPECT_NEAR(rotations.back().floatArg(3) - aircraft.rotation.z, bearing - aircraft.heading,
                0.01f);
    const auto legs = callsUnderTest(natives::TASK_PLANE_MISSION.hash);
    ASSERT_EQ(legs.size(), 1u);
    // The leg is given in a later frame than the last rotation.
    EXPECT_GT(legs[0].frame, rotations.back().frame);
    const std::vector<std::string> log = logLines();
    // One log line per rotation step plus two more, the last of them the move-on line.
    ASSERT_EQ(log.size(), row.steps + 2);
    EXPECT_EQ(log.back(), row.movedOn);
}

// The turn leaving Approach takes 300 rotation steps and the one leaving FinalApproach 50, both
// ending with the phase's move-on line.
INSTANTIATE_TEST_SUITE_P(
    Phases, TurnBeforeLeg,
    ::testing::Values(TurnCase{"LeavingApproach", LandingPhase::Approach,
                               &Airstrip::finalApproachPoint, 300, "final approach"},
                      TurnCase{"LeavingFinalApproach", LandingPhase::FinalApproach,
                               &Airstrip::endPoint, 50, "landing"}),
    [](const auto& info) { return info.param.name; });

} // namespace
