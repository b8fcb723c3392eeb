// Taking the controls of a plane being landed back: a press that brings the
// player from a passenger seat into its pilot's seat ends the landing, as does
// a press in the pilot's seat of a held plane without passenger seats; no
// other seat change does.

#include "autopilot/custody.h"
#include "game/natives.h"
#include "tests/commands/scripted_world.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <vector>

using autopilot::custody;
using autopilot::LandingPhase;

namespace {

using namespace command_testing;

constexpr Vehicle heldPlane = 300;
constexpr Vehicle otherPlane = 310;
constexpr Ped otherPilot = 401;

// A plane high above every runway and far from every target: each monitor run
// pushes it down, until the game reports it on the point of its leg.
class LandingCancelTest : public CommandTest {
  protected:
    void startLandingOf(Vehicle plane, int passengerCount) {
        addVehicle(plane, planeModel, passengerCount);
        seatPed(playerPed, plane, -1);
        existing.insert(plane);
        positions[plane] = Vector3(0.0f, 0.0f, 500.0f);
        squaredDistance = 1.0e9f;
        startPlugin();
        pressKey();
        ASSERT_EQ(custody.vehicle(), plane);
    }

    // The press under test, then a few simulated seconds: one far out, then
    // the rest on the leg's point with the nose 90 degrees off the next one, so
    // that a landing still held is turned and given its next legs.
    void pressAndFlyOn() {
        forgetEvents();
        pressKey();
        // From the seat change on, so that the rest of the press's own frame counts too.
        const auto& calls = host::recordedCalls();
        const auto seatChange = std::find_if(calls.rbegin(), calls.rend(), [](const auto& call) {
            return call.hash == natives::GET_VEHICLE_MAX_NUMBER_OF_PASSENGERS.hash;
        });
        ASSERT_NE(seatChange, calls.rend());
        callsBefore = static_cast<std::size_t>(calls.rend() - seatChange);
        host::runFrames(60);
        squaredDistance = 0.0f;
        headingFromVector = 90.0f;
        host::runFrames(420);
    }

    std::vector<host::NativeCall> callsAfterThePress(std::uint64_t hash) const {
        const auto& calls = host::recordedCalls();
        std::vector<host::NativeCall> matching;
        std::copy_if(calls.begin() + static_cast<std::ptrdiff_t>(callsBefore), calls.end(),
                     std::back_inserter(matching),
                     [hash](const host::NativeCall& call) { return call.hash == hash; });
        return matching;
    }

    std::size_t callsBefore = 0;
};

struct SeatChangeRow {
    const char* name;
    int heldPassengerSeats;
    // Where everyone sits just before the press, in the held plane or another.
    Vehicle playerVehicle;
    std::map<int, Ped> seats;
    bool cancelled;
    std::vector<std::string> feed;
};

void PrintTo(const SeatChangeRow& row, std::ostream* out) { *out << row.name; }

class SeatChangeDuringLanding : public LandingCancelTest,
                                public testing::WithParamInterface<SeatChangeRow> {};

TEST_P(SeatChangeDuringLanding, OnlyThePilotsSeatOfTheHeldPlaneEndsTheLanding) {
    const SeatChangeRow& row = GetParam();
    startLandingOf(heldPlane, row.heldPassengerSeats);
    if (row.playerVehicle == otherPlane) {
        addVehicle(otherPlane, planeModel, 1);
    }
    for (const auto& [seat, ped] : row.seats) {
        seatPed(ped, row.playerVehicle, seat);
    }
    pressAndFlyOn();

    EXPECT_EQ(events({"feed:"}), row.feed);
    const std::vector<std::string> log = events({"log:"});
    EXPECT_EQ(std::count(log.begin(), log.end(), "log: landing cancelled"), row.cancelled ? 1 : 0);
    if (row.cancelled) {
        EXPECT_EQ(custody.vehicle(), 0);
        EXPECT_EQ(custody.pilot(), 0);
        EXPECT_EQ(custody.airstrip(), nullptr);
        EXPECT_EQ(custody.phase(), LandingPhase::Idle);
    } else {
        EXPECT_EQ(custody.vehicle(), heldPlane);
    }
    EXPECT_TRUE(callsTo(natives::DELETE_ENTITY.hash).empty());
    EXPECT_TRUE(callsTo(natives::SET_ENTITY_AS_MISSION_ENTITY.hash).empty());
    // A landing still held is pushed, turned and given legs; a cancelled one
    // gets nothing, and nobody is tasked.
    for (const auto& native :
         {natives::APPLY_FORCE_TO_ENTITY_CENTER_OF_MASS.hash, natives::SET_ENTITY_ROTATION.hash,
          natives::TASK_PLANE_MISSION.hash, natives::TASK_VEHICLE_PARK.hash}) {
        EXPECT_EQ(callsAfterThePress(native).empty(), row.cancelled) << std::hex << native;
    }
    if (row.cancelled) {
        EXPECT_TRUE(callsAfterThePress(natives::TASK_VEHICLE_DRIVE_TO_COORD.hash).empty());
        EXPECT_TRUE(callsAfterThePress(natives::SET_PED_KEEP_TASK.hash).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SeatChangeDuringLanding,
    testing::Values(
        SeatChangeRow{"PassengerToPilotOfTheHeldPlane",
                      1,
                      heldPlane,
                      {{-1, firstClone}, {0, playerPed}},
                      true,
                      {"feed: Landing cancelled"}},
        SeatChangeRow{"LastOfTwoPassengerSeatsToPilotOfTheHeldPlane",
                      2,
                      heldPlane,
                      {{-1, firstClone}, {1, playerPed}},
                      true,
                      {"feed: Landing cancelled"}},
        SeatChangeRow{
            "PassengerToPassenger", 2, heldPlane, {{-1, firstClone}, {0, playerPed}}, false, {}},
        // The player climbed into the pilot's seat of the plane being landed:
        // the press hands it over and the landing starts again, as any other.
        SeatChangeRow{"PilotToPassengerStartsTheLandingAgain",
                      1,
                      heldPlane,
                      {{-1, playerPed}, {0, firstClone}},
                      false,
                      {"feed: Landing at closest airstrip"}},
        // The player's own ped was handed the landing and never left the seat:
        // a second press gives the controls back instead of landing again.
        SeatChangeRow{"NoPassengerSeatEndsTheLanding",
                      0,
                      heldPlane,
                      {{-1, playerPed}},
                      true,
                      {"feed: Landing cancelled"}},
        SeatChangeRow{"PassengerToPilotOfAnotherPlane",
                      1,
                      otherPlane,
                      {{-1, otherPilot}, {0, playerPed}},
                      false,
                      {}}),
    rowName);

struct LandingElsewhereRow {
    const char* name;
    bool takenBack;
    bool heldPlaneDeleted;
};

void PrintTo(const LandingElsewhereRow& row, std::ostream* out) { *out << row.name; }

class LandingElsewhere : public LandingCancelTest,
                         public testing::WithParamInterface<LandingElsewhereRow> {};

// Starting a landing in another plane removes the one held, but a plane the
// player has taken back is no longer held.
TEST_P(LandingElsewhere, RemovesThePlaneHeldButNeverOneTakenBack) {
    const LandingElsewhereRow& row = GetParam();
    startLandingOf(heldPlane, 1);
    if (row.takenBack) {
        pressKey();
        ASSERT_EQ(custody.vehicle(), 0);
    }
    addVehicle(otherPlane, planeModel, 1);
    existing.insert(otherPlane);
    seatPed(playerPed, otherPlane, -1);
    pressKey();

    EXPECT_EQ(custody.vehicle(), otherPlane);
    const auto deletions = callsTo(natives::SET_ENTITY_AS_MISSION_ENTITY.hash);
    ASSERT_EQ(deletions.size(), row.heldPlaneDeleted ? 1u : 0u);
    EXPECT_EQ(callsTo(natives::DELETE_ENTITY.hash).size(), deletions.size());
    if (row.heldPlaneDeleted) {
        EXPECT_EQ(deletions[0].handleArg(0), heldPlane);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, LandingElsewhere,
                         testing::Values(LandingElsewhereRow{"HeldPlane", false, true},
                                         LandingElsewhereRow{"PlaneTakenBack", true, false}),
                         rowName);

} // namespace
