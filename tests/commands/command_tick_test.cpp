/*
 * Tests the command tick. One key press runs the command that fits the player's place: on foot, a
 * passenger, or a driver with or without a waypoint in a car, plane or heli. Every tick opens with
 * the same four snapshot calls. The key is polled on the first frame more than 100 ms after the
 * last poll, whether the key was down or up. The key counts as down when IS_CONTROL_JUST_PRESSED
 * answers exactly 1, or else IS_CONTROL_PRESSED does. The landing monitor runs on every frame
 * after a press, polled or not.
 */
#include "game/native_catalogue.h"
#include "game/natives.h"
#include "tests/commands/scripted_world.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace command_testing;

constexpr Vehicle vehicle = 300;
// A seat the search never reaches: the player is in the vehicle, still climbing in.
constexpr int climbingIn = 99;

// Lists the frame of each call in call order, so that repeated frames are kept.
std::vector<std::uint64_t> framesOf(const std::vector<host::NativeCall>& calls) {
    std::vector<std::uint64_t> frames;
    for (const host::NativeCall& call : calls) {
        frames.push_back(call.frame);
    }
    return frames;
}

// One press with the key down; the player free-aims throughout, which must
// not matter once seated.
struct DecisionRow {
    // `expected` lists, in order, only the events whose name or prefix is in the test's filter.
    const char* name;
    Hash model; // 0: on foot
    int passengerCount;
    int playerSeat;
    bool waypoint;
    std::vector<std::string> expected;
    // When set, the world cannot make a clone, and the ped given the waypoint task is 0.
    bool clonesRefused = false;
};

void PrintTo(const DecisionRow& row, std::ostream* out) { *out << row.name; }

class DecisionTest : public CommandTest, public testing::WithParamInterface<DecisionRow> {};

TEST_P(DecisionTest, OnePressRunsTheCommandOfThePlayersPlace) {
    const DecisionRow& row = GetParam();
    if (row.model != 0) {
        addVehicle(vehicle, row.model, row.passengerCount);
        seatPed(playerPed, vehicle, row.playerSeat);
    }
    // Free aiming only matters on foot. There it gives "aimed at the entity 0".
    freeAiming = 1;
    waypointActive = row.waypoint;
    clonesRefused = row.clonesRefused;
    startPlugin();
    pressKey();
    // The model dimensions appear only on the plane landing path.
    EXPECT_EQ(
        events({"GET_VEHICLE_MAX_NUMBER_OF_PASSENGERS", "IS_PLAYER_FREE_AIMING",
                "IS_WAYPOINT_ACTIVE", "help:", "log:", "feed:", "drive", "GET_MODEL_DIMENSIONS"}),
        row.expected);
}

const char* const seatCount = "GET_VEHICLE_MAX_NUMBER_OF_PASSENGERS";
const char* const waypointAsked = "IS_WAYPOINT_ACTIVE";
const char* const driverToFirstPassenger = "log: seat -1 swap 0";
const char* const toTheWaypoint = "log: drive to waypoint { 0.000, 0.000, 0.000 }";

INSTANTIATE_TEST_SUITE_P(
    Rows, DecisionTest,
    testing::Values(
        DecisionRow{
            "OnFoot", 0, 0, 0, true, {"IS_PLAYER_FREE_AIMING", "log: aimed at the entity 0"}},
        DecisionRow{"Passenger",
                    carModel,
                    2,
                    0,
                    true,
                    {seatCount, "help: Changed seat to passenger 2", "log: seat 0 swap 1"}},
        // Back to the pilot's seat of a plane the autopilot does not hold: nothing to cancel.
        DecisionRow{"LastPassengerSeatToPilotNothingHeld",
                    planeModel,
                    1,
                    0,
                    false,
                    {seatCount, "help: Changed seat to pilot", "log: seat 0 swap -1"}},
        DecisionRow{"DriverWaypointCar",
                    carModel,
                    1,
                    -1,
                    true,
                    {seatCount, "help: Changed seat to passenger 1", driverToFirstPassenger,
                     waypointAsked, toTheWaypoint, "drive 500 300 style 0x20040234",
                     "feed: Driving to waypoint"}},
        // The game could not make the clone: the waypoint task goes to ped 0 all the same.
        DecisionRow{"DriverWaypointCarCloneRefused",
                    carModel,
                    1,
                    -1,
                    true,
                    {seatCount, "help: Changed seat to passenger 1", driverToFirstPassenger,
                     waypointAsked, toTheWaypoint, "drive 0 300 style 0x20040234",
                     "feed: Driving to waypoint"},
                    true},
        DecisionRow{"DriverWaypointPlane",
                    planeModel,
                    1,
                    -1,
                    true,
                    {seatCount, "help: Changed seat to passenger 1", driverToFirstPassenger,
                     waypointAsked, toTheWaypoint, "drive 500 300 style 0x20040234",
                     "feed: Flying to waypoint"}},
        DecisionRow{"DriverWaypointHeli",
                    heliModel,
                    1,
                    -1,
                    true,
                    {seatCount, "help: Changed seat to passenger 1", driverToFirstPassenger,
                     waypointAsked, toTheWaypoint, "drive 500 300 style 0x20040234",
                     "feed: Flying to waypoint"}},
        DecisionRow{"DriverNoWaypointPlane",
                    planeModel,
                    1,
                    -1,
                    false,
                    {seatCount, "help: Changed seat to passenger 1", driverToFirstPassenger,
                     waypointAsked, "feed: Landing at closest airstrip", "GET_MODEL_DIMENSIONS",
                     "drive 500 300 style 0x1000000"}},
        DecisionRow{"DriverNoWaypointHeli",
                    heliModel,
                    1,
                    -1,
                    false,
                    {seatCount, "help: Changed seat to passenger 1", driverToFirstPassenger,
                     waypointAsked}},
        DecisionRow{"DriverNoWaypointCar",
                    carModel,
                    1,
                    -1,
                    false,
                    {seatCount, "help: Changed seat to passenger 1", driverToFirstPassenger,
                     waypointAsked}},
        DecisionRow{"NoPassengerSeatWaypointCar",
                    carModel,
                    0,
                    -1,
                    true,
                    {seatCount, driverToFirstPassenger, waypointAsked, toTheWaypoint,
                     "drive 100 300 style 0x20040234", "feed: Driving to waypoint"}},
        DecisionRow{"NoPassengerSeatNoWaypointPlane",
                    planeModel,
                    0,
                    -1,
                    false,
                    {seatCount, driverToFirstPassenger, waypointAsked,
                     "feed: Landing at closest airstrip", "GET_MODEL_DIMENSIONS",
                     "drive 100 300 style 0x1000000"}},
        DecisionRow{
            "SeatNotFound", planeModel, 2, climbingIn, false, {seatCount, "log: seat not found"}}),
    rowName);

class SnapshotTest : public CommandTest {};

TEST_F(SnapshotTest, EveryTickBeginsWithThePlayerSnapshotAlsoWithThePollClosed) {
    loadPlugin();
    // Frame 2 is 17 ms after the poll, below 100 ms, so it is not polled.
    host::runFrames(2); // the second tick is 17 ms after the first poll
    for (const std::uint64_t frame : {1u, 2u}) {
        std::vector<std::pair<std::string, std::vector<std::uint64_t>>> firstCalls;
        for (const host::NativeCall& call : host::recordedCalls()) {
            // Only the first four calls of each frame are compared.
            if (call.frame == frame && firstCalls.size() < 4) {
                firstCalls.emplace_back(game::nativeName(call.hash), call.slots);
            }
        }
        SCOPED_TRACE(frame);
        // On foot: the model of vehicle 0 is read all the same.
        EXPECT_EQ(firstCalls, (decltype(firstCalls){{"PLAYER_PED_ID", {}},
                                                    {"GET_VEHICLE_PED_IS_IN", {playerPed, 0}},
                                                    {"GET_ENTITY_MODEL", {0}},
                                                    {"GET_ENTITY_COORDS", {playerPed, 0}}}));
    }
    // Only frame 1 asks for the key.
    EXPECT_EQ(framesOf(callsTo(natives::IS_CONTROL_JUST_PRESSED.hash)),
              (std::vector<std::uint64_t>{1}));
}

class PollTest : public CommandTest {
  protected:
    void SetUp() override {
        CommandTest::SetUp();
        addVehicle(vehicle, carModel, 2);
        seatPed(playerPed, vehicle, -1);
    }

    // The key is down on the frames for which `down` says so.
    template <typename Down> void holdKeyOn(Down down) {
        // The hook sets the key before the tick of that frame reads it.
        host::setFrameHook([this, down] { keyPressed = down(host::currentFrame()) ? 1 : 0; });
    }
};

TEST_F(PollTest, AHeldKeyRepeatsOnTheFirstFrameMoreThan100msAfterThePoll) {
    holdKeyOn([](std::uint64_t) { return true; });
    loadPlugin();
    host::runFrames(30);
    // Frames come every 16 or 17 ms: six frames are exactly 100 ms, seven are beyond.
    const std::vector<std::uint64_t> pollFrames = {1, 8, 15, 22, 29};
    EXPECT_EQ(framesOf(callsTo(natives::IS_CONTROL_JUST_PRESSED.hash)), pollFrames);
    EXPECT_EQ(framesOf(callsTo(natives::GET_VEHICLE_MAX_NUMBER_OF_PASSENGERS.hash)), pollFrames);
    // Two passenger seats cycle -1 → 0 → 1 → -1, once per poll, across five polls.
    EXPECT_EQ(events({"log:"}),
              (std::vector<std::string>{"log: before landing and change seat", "log: control 0",
                                        "log: seat -1 swap 0", "log: seat 0 swap 1",
                                        "log: seat 1 swap -1", "log: seat -1 swap 0",
                                        "log: seat 0 swap 1"}));
}

TEST_F(PollTest, APressBetweenTwoPollsIsNotSeen) {
    // The key is down only on frames 2 to 7, between the polls at 1 and 8.
    holdKeyOn([](std::uint64_t frame) { return frame >= 2 && frame <= 7; });
    loadPlugin();
    host::runFrames(20);
    // IS_CONTROL_PRESSED is asked at every poll here, because IS_CONTROL_JUST_PRESSED answers 0.
    EXPECT_EQ(framesOf(callsTo(natives::IS_CONTROL_PRESSED.hash)),
              (std::vector<std::uint64_t>{1, 8, 15}));
    EXPECT_TRUE(callsTo(natives::GET_VEHICLE_MAX_NUMBER_OF_PASSENGERS.hash).empty());
}

TEST_F(PollTest, APollWithTheKeyUpStillRenewsThePollTime) {
    // The key is up at the frame 1 poll. That poll still sets the poll time, so the press held
    // from frame 2 is first seen at frame 8.
    holdKeyOn([](std::uint64_t frame) { return frame >= 2; });
    loadPlugin();
    host::runFrames(10);
    EXPECT_EQ(framesOf(callsTo(natives::GET_VEHICLE_MAX_NUMBER_OF_PASSENGERS.hash)),
              (std::vector<std::uint64_t>{8}));
}

struct KeyRow {
    const char* name;
    // `justPressed` and `pressed` are the answers of the two control natives. `down` says whether
    // the seat command ran, and `pressedAsked` whether IS_CONTROL_PRESSED was asked at all.
    int justPressed;
    int pressed;
    bool down;
    bool pressedAsked;
    // Text written to Volmira.ini before loading.
    const char* ini = "51";
    // The key as it travels to both control natives.
    std::uint64_t keySlot = 51;
};

void PrintTo(const KeyRow& row, std::ostream* out) { *out << row.name; }

class KeyTest : public CommandTest, public testing::WithParamInterface<KeyRow> {};

TEST_P(KeyTest, TheKeyIsDownWhenJustPressedOrElsePressedAnswersOne) {
    const KeyRow& row = GetParam();
    addVehicle(vehicle, carModel, 1);
    seatPed(playerPed, vehicle, -1);
    writeFile("Volmira.ini", row.ini);
    keyJustPressed = row.justPressed;
    keyPressed = row.pressed;
    loadPlugin();
    host::runFrames(1);
    EXPECT_EQ(callsTo(natives::GET_VEHICLE_MAX_NUMBER_OF_PASSENGERS.hash).size(),
              row.down ? 1u : 0u);
    EXPECT_EQ(callsTo(natives::IS_CONTROL_JUST_PRESSED.hash).at(0).slots,
              (std::vector<std::uint64_t>{0, row.keySlot}))
        << "the key IS_CONTROL_JUST_PRESSED is asked for";
    const auto pressedCalls = callsTo(natives::IS_CONTROL_PRESSED.hash);
    // A just-pressed answer of 1 is enough, so IS_CONTROL_PRESSED is never asked.
    ASSERT_EQ(pressedCalls.size(), row.pressedAsked ? 1u : 0u);
    if (row.pressedAsked) {
        EXPECT_EQ(pressedCalls[0].slots, (std::vector<std::uint64_t>{0, row.keySlot}))
            << "the key IS_CONTROL_PRESSED is asked for";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, KeyTest,
    testing::Values(KeyRow{"JustPressed", 1, 0, true, false}, KeyRow{"Held", 0, 1, true, true},
                    KeyRow{"Up", 0, 0, false, true}, KeyRow{"NonzeroButNotOne", 2, 2, false, true},
                    // Zero-extended from the file to both natives.
                    KeyRow{"MinusOneFromTheIni", 0, 0, false, true, "-1", 0x00000000FFFFFFFF}),
    rowName);

class MonitorTest : public CommandTest {};

TEST_F(MonitorTest, RunsOnEveryFrameWhateverThePoll) {
    addVehicle(vehicle, planeModel, 1);
    seatPed(playerPed, vehicle, -1);
    existing.insert(vehicle);
    // The distance keeps every target out of reach for all 20 frames.
    squaredDistance = 1.0e9f; // far from every target: the landing holds its phase
    startPlugin();
    pressKey();
    const std::uint64_t pressFrame = host::currentFrame();
    host::runFrames(20);
    std::vector<std::uint64_t> expected;
    // One existence check per frame, from the press frame through the last frame, including frames
    // with no poll.
    for (std::uint64_t frame = pressFrame; frame <= host::currentFrame(); ++frame) {
        expected.push_back(frame);
    }
    std::vector<std::uint64_t> checked;
    for (const host::NativeCall& call : callsTo(natives::DOES_ENTITY_EXIST.hash)) {
        if (call.handleArg(0) == vehicle) {
            checked.push_back(call.frame);
        }
    }
    EXPECT_EQ(checked, expected);
}

} // namespace
