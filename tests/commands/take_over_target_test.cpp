/*
 * Tests what a single press does while the player free-aims at something. They check which log
 * lines, drive tasks and help texts follow, and the exact arguments of the natives used to take
 * over a car, helicopter or plane. Each test first sets up the scripted world: an optional target
 * vehicle with or without a driver, the aimed-at entity and the free-aiming answer. It then starts
 * the plugin and presses the key once, or holds it across several polls. TakeoverTest places the
 * player at (1, 2, 3) and adds a ped on foot for every test.
 */
#include "game/native_catalogue.h"
#include "game/natives.h"
#include "tests/commands/scripted_world.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace command_testing;

// These handles only need to differ from each other and from the scripted world's own.
constexpr Vehicle target = 300;
constexpr Ped driver = 401;
constexpr Ped pedOnFoot = 402;
constexpr Ped passenger = 403;
constexpr Entity lampPost = 900;
// The first handle the scripted world gives out for CLONE_PED.
constexpr Ped clone = firstClone;

class TakeoverTest : public CommandTest {
  protected:
    void SetUp() override {
        CommandTest::SetUp();
        positions[playerPed] = Vector3(1.0f, 2.0f, 3.0f);
        addPed(pedOnFoot);
        freeAiming = 2; // not 1, yet aiming all the same
    }

    // The target always has one passenger seat. A seatedDriver of 0 leaves the driver's seat
    // empty, which is the case where the takeover clones the player.
    void addTarget(Hash model, Ped seatedDriver) {
        addVehicle(target, model, 1);
        if (seatedDriver != 0) {
            seatPed(seatedDriver, target, -1);
        }
    }
};

// One row per thing aimed at. expected lists the log, drive and help entries the press leaves, in
// order; it is empty when freeAiming is 0, since then nothing at all is logged.
struct TakeoverRow {
    const char* name;
    int freeAiming;
    Hash model; // 0: no target vehicle
    Ped driver;
    Entity aimedAt;
    std::vector<std::string> expected;
    Ped passenger = 0; // in seat 0 of the target
};

void PrintTo(const TakeoverRow& row, std::ostream* out) { *out << row.name; }

class TakeoverLogTest : public TakeoverTest, public testing::WithParamInterface<TakeoverRow> {};

// Only log, drive and help entries are compared, so other natives called between them are not part
// of a row.
TEST_P(TakeoverLogTest, LogsEveryStepItTakes) {
    const TakeoverRow& row = GetParam();
    if (row.model != 0) {
        addTarget(row.model, row.driver);
    }
    if (row.passenger != 0) {
        seatPed(row.passenger, target, 0);
    }
    freeAiming = row.freeAiming;
    aimedAt = row.aimedAt;
    startPlugin();
    pressKey();
    EXPECT_EQ(events({"log:", "drive", "help:"}), row.expected);
}

// Rows with model 0 add no vehicle. Because of that, the ped on foot's vehicle reads as 0, the
// lamp post is not a vehicle, and aiming at nothing writes no entity, so each of those logs stops
// early.
INSTANTIATE_TEST_SUITE_P(
    Targets, TakeoverLogTest,
    testing::Values(
        TakeoverRow{"EmptyParkedCar",
                    2,
                    carModel,
                    0,
                    target,
                    {"log: aimed at the entity 300", "log: aimed at the vehicle 300",
                     "log: aimed at the driver 0", "log: clone the ped",
                     "log: set ped into vehicle", "log: set block events",
                     "log: task drive to player", "drive 500 300 style 0x20040234",
                     "help: Target driving to you"}},
        TakeoverRow{"DrivenCarAimedAtTheDriver",
                    2,
                    carModel,
                    driver,
                    driver,
                    {"log: aimed at the entity 401", "log: aimed at the ped vehicle 300",
                     "log: aimed at the vehicle 300", "log: aimed at the driver 401",
                     "log: set block events", "log: task drive to player",
                     "drive 401 300 style 0x20040234", "help: Target driving to you"}},
        // The driver is taken over, not the passenger aimed at.
        TakeoverRow{"DrivenCarAimedAtAPassenger",
                    2,
                    carModel,
                    driver,
                    passenger,
                    {"log: aimed at the entity 403", "log: aimed at the ped vehicle 300",
                     "log: aimed at the vehicle 300", "log: aimed at the driver 401",
                     "log: set block events", "log: task drive to player",
                     "drive 401 300 style 0x20040234", "help: Target driving to you"},
                    passenger},
        TakeoverRow{"Helicopter",
                    2,
                    heliModel,
                    driver,
                    target,
                    {"log: aimed at the entity 300", "log: aimed at the vehicle 300",
                     "log: aimed at the driver 401", "log: set block events",
                     "help: Target landing next to you"}},
        TakeoverRow{"EmptyPlane",
                    2,
                    planeModel,
                    0,
                    target,
                    {"log: aimed at the entity 300", "log: aimed at the vehicle 300",
                     "log: aimed at the driver 0", "log: clone the ped",
                     "log: set ped into vehicle", "log: set block events",
                     "log: task the plane to land", "drive 500 300 style 0x1000000",
                     "help: Target landing at closest airstrip"}},
        TakeoverRow{"PedOnFoot",
                    2,
                    0,
                    0,
                    pedOnFoot,
                    {"log: aimed at the entity 402", "log: aimed at the ped vehicle 0"}},
        TakeoverRow{"Nothing", 2, 0, 0, 0, {"log: aimed at the entity 0"}},
        TakeoverRow{"NotAVehicle",
                    2,
                    0,
                    0,
                    lampPost,
                    {"log: aimed at the entity 900", "log: aimed at no vehicle"}},
        TakeoverRow{"NotFreeAiming", 0, carModel, 0, target, {}}),
    rowName);

// The drive goes to the player's position (1, 2, 3) set in SetUp, and its model slot carries the
// car's own model. The 77 heading appears nowhere in the drive's arguments.
TEST_F(TakeoverTest, AnEmptyCarIsDrivenToWhereThePlayerStoodByAClone) {
    addTarget(carModel, 0);
    headings[playerPed] = 77.0f; // the clone faces north all the same
    aimedAt = target;
    startPlugin();
    pressKey();
    // slot(-1) is the 32-bit pattern -1 travels in, so the raw slots can be compared directly.
    EXPECT_EQ(callsTo(natives::GET_PED_IN_VEHICLE_SEAT.hash).at(0).slots,
              (std::vector<std::uint64_t>{target, slot(-1), 0}))
        << "GET_PED_IN_VEHICLE_SEAT asked for the driver seat with a trailing FALSE";
    EXPECT_EQ(callsTo(natives::CLONE_PED.hash).at(0).slots,
              (std::vector<std::uint64_t>{playerPed, 0, 0, 1}));
    // After the takeover, the clone is the only ped seated in the target.
    EXPECT_EQ(seatsOf(target), (std::map<int, Ped>{{-1, clone}}));
    EXPECT_EQ(events({"SET_BLOCKING_OF_NON_TEMPORARY_EVENTS",
                      "TASK_SET_BLOCKING_OF_NON_TEMPORARY_EVENTS", "drive", "SET_PED_KEEP_TASK"}),
              (std::vector<std::string>{"SET_BLOCKING_OF_NON_TEMPORARY_EVENTS",
                                        "TASK_SET_BLOCKING_OF_NON_TEMPORARY_EVENTS",
                                        "drive 500 300 style 0x20040234", "SET_PED_KEEP_TASK"}));
    // All three are called on the clone with 1 as the second argument.
    for (const std::uint64_t hash : {natives::SET_BLOCKING_OF_NON_TEMPORARY_EVENTS.hash,
                                     natives::TASK_SET_BLOCKING_OF_NON_TEMPORARY_EVENTS.hash,
                                     natives::SET_PED_KEEP_TASK.hash}) {
        EXPECT_EQ(callsTo(hash).at(0).slots, (std::vector<std::uint64_t>{clone, 1}));
    }
    EXPECT_EQ(
        callsTo(natives::TASK_VEHICLE_DRIVE_TO_COORD.hash).at(0).slots,
        (std::vector<std::uint64_t>{clone, target, slot(1.0f), slot(2.0f), slot(3.0f), slot(15.0f),
                                    slot(20.0f), carModel, 0x20040234, slot(0.1f), slot(1.0f)}));
}

// The driver is kept, so nothing is cloned. The heading native gets the vector from the player (1,
// 2) to the driver (11, 22), that is (10, 20). The heading it answers, 42.5, goes into
// TASK_HELI_MISSION unchanged.
TEST_F(TakeoverTest, AHelicopterLandsNextToThePlayerHeadingAwayFromHim) {
    addTarget(heliModel, driver);
    positions[driver] = Vector3(11.0f, 22.0f, 50.0f);
    headingFromVector = 42.5f;
    aimedAt = target;
    startPlugin();
    pressKey();
    EXPECT_TRUE(callsTo(natives::CLONE_PED.hash).empty());
    EXPECT_EQ(callsTo(natives::GET_HEADING_FROM_VECTOR_2D.hash).at(0).slots,
              (std::vector<std::uint64_t>{slot(10.0f), slot(20.0f)}));
    const auto missions = callsTo(natives::TASK_HELI_MISSION.hash);
    ASSERT_EQ(missions.size(), 1u);
    // Driver and target lead the mission's arguments, followed by the player's position (1, 2, 3).
    EXPECT_EQ(missions[0].slots,
              (std::vector<std::uint64_t>{driver, target, 0, 0, slot(1.0f), slot(2.0f), slot(3.0f),
                                          20, slot(30.0f), slot(50.0f), slot(42.5f), 0, 0, 0, 32}));
    EXPECT_EQ(callsTo(natives::SET_PED_KEEP_TASK.hash).at(0).slots,
              (std::vector<std::uint64_t>{driver, 1}));
    EXPECT_TRUE(callsTo(natives::TASK_VEHICLE_DRIVE_TO_COORD.hash).empty());
}

TEST_F(TakeoverTest, APlaneGoesToTheLandingStartPilotFirst) {
    addTarget(planeModel, 0);
    aimedAt = target;
    startPlugin();
    pressKey();
    const std::vector<std::string> seen =
        events({"log:", "GET_ENTITY_MODEL", "GET_MODEL_DIMENSIONS", "drive", "help:"});
    // If the log line is missing, find returns end and the compared vector is empty, so the test
    // fails rather than reading past the timeline.
    const auto handOver = std::find(seen.begin(), seen.end(), "log: task the plane to land");
    EXPECT_EQ(std::vector<std::string>(handOver, seen.end()),
              (std::vector<std::string>{"log: task the plane to land", "GET_ENTITY_MODEL",
                                        "GET_MODEL_DIMENSIONS", "drive 500 300 style 0x1000000",
                                        "help: Target landing at closest airstrip"}));
    // The last model query is about the target plane, not the clone.
    EXPECT_EQ(callsTo(natives::GET_ENTITY_MODEL.hash).back().slots,
              (std::vector<std::uint64_t>{target}));
}

// task is the native expected to move this kind of vehicle; help is the only help entry expected.
struct RefusedCloneRow {
    const char* name;
    Hash model;
    std::uint64_t task;
    const char* help;
};

void PrintTo(const RefusedCloneRow& row, std::ostream* out) { *out << row.name; }

class RefusedCloneTest : public TakeoverTest,
                         public testing::WithParamInterface<RefusedCloneRow> {};

// The game answers 0 for a clone it cannot make, and the takeover does not look
// at the handle: ped 0 is seated and tasked in the clone's place, and the
// message is shown all the same.
TEST_P(RefusedCloneTest, Ped0IsSeatedAndTaskedInTheClonesPlace) {
    const RefusedCloneRow& row = GetParam();
    addTarget(row.model, 0);
    clonesRefused = true;
    aimedAt = target;
    startPlugin();
    pressKey();
    for (const std::uint64_t hash :
         {natives::SET_PED_INTO_VEHICLE.hash, natives::SET_BLOCKING_OF_NON_TEMPORARY_EVENTS.hash,
          natives::TASK_SET_BLOCKING_OF_NON_TEMPORARY_EVENTS.hash, row.task,
          natives::SET_PED_KEEP_TASK.hash}) {
        // Each native must be called exactly once, with handle 0 as its first argument. The ASSERT
        // stops the test before an empty result would be indexed.
        const auto calls = callsTo(hash);
        const std::string_view name = game::nativeName(hash);
        ASSERT_EQ(calls.size(), 1u) << name << " is not called once for the refused clone";
        EXPECT_EQ(calls[0].handleArg(0), 0u) << name << " is given the ped CLONE_PED answered";
    }
    EXPECT_EQ(events({"help:"}), std::vector<std::string>{row.help});
}

INSTANTIATE_TEST_SUITE_P(
    Vehicles, RefusedCloneTest,
    testing::Values(RefusedCloneRow{"Car", carModel, natives::TASK_VEHICLE_DRIVE_TO_COORD.hash,
                                    "help: Target driving to you"},
                    RefusedCloneRow{"Helicopter", heliModel, natives::TASK_HELI_MISSION.hash,
                                    "help: Target landing next to you"}),
    rowName);

// keyPressed stays 1 the whole time. Fifteen frames give three polls, and the expected result is
// one clone but a drive task on each of the three polls.
TEST_F(TakeoverTest, HoldingTheKeyOverAnEmptyCarClonesOnlyOnce) {
    addTarget(carModel, 0);
    aimedAt = target;
    keyPressed = 1;
    loadPlugin();
    host::runFrames(15); // three polls
    EXPECT_EQ(callsTo(natives::CLONE_PED.hash).size(), 1u);
    EXPECT_EQ(callsTo(natives::TASK_VEHICLE_DRIVE_TO_COORD.hash).size(), 3u);
}

// Every poll asks whether the lamp post is a vehicle and goes no further. No seat is read and no
// ped is cloned, seated or blocked from events.
TEST_F(TakeoverTest, HoldingTheKeyOverALampPostLeavesNoPedsBehind) {
    aimedAt = lampPost;
    keyPressed = 1;
    loadPlugin();
    host::runFrames(15); // three polls
    EXPECT_EQ(callsTo(natives::IS_ENTITY_A_VEHICLE.hash).size(), 3u);
    for (const std::uint64_t hash :
         {natives::GET_PED_IN_VEHICLE_SEAT.hash, natives::CLONE_PED.hash,
          natives::SET_PED_INTO_VEHICLE.hash, natives::SET_BLOCKING_OF_NON_TEMPORARY_EVENTS.hash}) {
        EXPECT_TRUE(callsTo(hash).empty());
    }
}

} // namespace
