/*
 * Tests `changeSeat` in the scripted world. A table of seat layouts each seats peds, runs the
 * command on the script fiber and compares the resulting seats, the returned `SeatChange`, the
 * help and log messages, the number of clones made and the arguments of every seat query. Further
 * tests check three more things. A seat search with an absurd passenger count stays bounded. When
 * a clone takes the driver seat, it is made, lifted and seated in a fixed order. Repeated presses
 * cycling through the seats leave one more clone per round.
 */
#include "base/log.h"
#include "commands/change_seat.h"
#include "game/native_catalogue.h"
#include "game/natives.h"
#include "tests/commands/scripted_world.h"

#include <algorithm>
#include <climits>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using commands::changeSeat;
using commands::SeatChange;

namespace {

using namespace command_testing;

// Handle of the vehicle every test puts peds in.
constexpr Vehicle vehicle = 300;
constexpr Ped driver = 401;
constexpr Ped passenger = 402;
// The first ped cloned in the world.
constexpr Ped clone = firstClone;

// `before` and `after` map seat numbers to peds, with -1 as the driver's seat. `result` is empty
// when the command is skipped.
struct SeatRow {
    const char* name;
    Hash model;
    int passengerCount;
    std::map<int, Ped> before;
    std::map<int, Ped> after;
    // Compared field by field: the seat the player left, whether the player took the driver seat,
    // and the ped that now drives, or 0 for none.
    std::optional<SeatChange> result;
    std::vector<std::string> messages;
};

void PrintTo(const SeatRow& row, std::ostream* out) { *out << row.name; }

class SeatLayoutTest : public CommandTest, public testing::WithParamInterface<SeatRow> {};

TEST_P(SeatLayoutTest, MovesThePlayerOneSeatOn) {
    const SeatRow& row = GetParam();
    addVehicle(vehicle, row.model, row.passengerCount);
    for (const auto& [seat, ped] : row.before) {
        seatPed(ped, vehicle, seat);
    }
    std::optional<SeatChange> result;
    runOnScriptFiber([&] {
        // The log is opened inside the fiber so that the command's records reach it.
        openLog();
        result = changeSeat(playerPed, vehicle, row.model);
    });
    EXPECT_EQ(seatsOf(vehicle), row.after);
    ASSERT_EQ(result.has_value(), row.result.has_value());
    if (result) {
        EXPECT_EQ(result->currentSeat, row.result->currentSeat);
        EXPECT_EQ(result->tookDriverSeat, row.result->tookDriverSeat);
        EXPECT_EQ(result->newDriver, row.result->newDriver);
    }
    EXPECT_EQ(events({"help:", "log:"}), row.messages);
    // A clone is expected exactly when it appears in the expected seats.
    const bool cloned = std::any_of(row.after.begin(), row.after.end(),
                                    [](const auto& seat) { return seat.second == clone; });
    EXPECT_EQ(callsTo(natives::CLONE_PED.hash).size(), cloned ? 1u : 0u);
    for (const host::NativeCall& call : callsTo(natives::GET_PED_IN_VEHICLE_SEAT.hash)) {
        // Any seat, but always of this vehicle and with the trailing FALSE.
        EXPECT_EQ(call.slots, (std::vector<std::uint64_t>{vehicle, call.slot(1), 0}))
            << "GET_PED_IN_VEHICLE_SEAT asked with other arguments than the vehicle, a seat and "
               "FALSE";
    }
}

// Passenger seat n is named "passenger n+1". For example, seat 1 gives "Changed seat to passenger
// 2".
INSTANTIATE_TEST_SUITE_P(
    Layouts, SeatLayoutTest,
    testing::Values(SeatRow{"DriverToEmptySeatClonesAPilot",
                            planeModel,
                            1,
                            {{-1, playerPed}},
                            {{-1, clone}, {0, playerPed}},
                            SeatChange{-1, false, clone},
                            {"help: Changed seat to passenger 1", "log: seat -1 swap 0"}},
                    SeatRow{"DriverToOccupiedSeatSwapsWithoutClone",
                            carModel,
                            3,
                            {{-1, playerPed}, {0, passenger}},
                            {{-1, passenger}, {0, playerPed}},
                            SeatChange{-1, false, passenger},
                            {"help: Changed seat to passenger 1", "log: seat -1 swap 0"}},
                    SeatRow{"LastSeatBackToTheDriverOfACar",
                            carModel,
                            3,
                            {{-1, driver}, {2, playerPed}},
                            {{-1, playerPed}, {2, driver}},
                            SeatChange{2, true, driver},
                            {"help: Changed seat to driver", "log: seat 2 swap -1"}},
                    SeatRow{"LastSeatBackToThePilotOfAPlane",
                            planeModel,
                            3,
                            {{-1, driver}, {2, playerPed}},
                            {{-1, playerPed}, {2, driver}},
                            SeatChange{2, true, driver},
                            {"help: Changed seat to pilot", "log: seat 2 swap -1"}},
                    SeatRow{"LastSeatBackToThePilotOfAHeli",
                            heliModel,
                            1,
                            {{-1, driver}, {0, playerPed}},
                            {{-1, playerPed}, {0, driver}},
                            SeatChange{0, true, driver},
                            {"help: Changed seat to pilot", "log: seat 0 swap -1"}},
                    SeatRow{"LastSeatToAnEmptyDriverSeatClonesNobody",
                            carModel,
                            1,
                            {{0, playerPed}},
                            {{-1, playerPed}},
                            SeatChange{0, true, 0},
                            {"help: Changed seat to driver", "log: seat 0 swap -1"}},
                    SeatRow{"PassengerToEmptyPassengerSeat",
                            carModel,
                            3,
                            {{-1, driver}, {0, playerPed}},
                            {{-1, driver}, {1, playerPed}},
                            SeatChange{0, false, 0},
                            {"help: Changed seat to passenger 2", "log: seat 0 swap 1"}},
                    SeatRow{"PassengerToOccupiedPassengerSeat",
                            carModel,
                            3,
                            {{0, playerPed}, {1, passenger}},
                            {{0, passenger}, {1, playerPed}},
                            SeatChange{0, false, passenger},
                            {"help: Changed seat to passenger 2", "log: seat 0 swap 1"}},
                    SeatRow{"NoPassengerSeatsMovesNobody",
                            carModel,
                            0,
                            {{-1, playerPed}},
                            {{-1, playerPed}},
                            SeatChange{-1, false, playerPed},
                            {"log: seat -1 swap 0"}},
                    SeatRow{"NegativePassengerCountMovesNobody",
                            carModel,
                            -1,
                            {{-1, playerPed}},
                            {{-1, playerPed}},
                            SeatChange{-1, false, playerPed},
                            {"log: seat -1 swap 0"}},
                    // The player is in the vehicle but not yet in a seat, as while climbing in.
                    SeatRow{"SeatNotFoundSkipsTheCommand",
                            carModel,
                            2,
                            {{-1, driver}, {1, passenger}, {5, playerPed}},
                            {{-1, driver}, {1, passenger}, {5, playerPed}},
                            std::nullopt,
                            {"log: seat not found"}},
                    // No vehicle has that many seats; the ones it could have still count.
                    SeatRow{"AbsurdPassengerCountStillMovesOneSeatOn",
                            carModel,
                            INT_MAX,
                            {{-1, driver}, {3, playerPed}},
                            {{-1, driver}, {4, playerPed}},
                            SeatChange{3, false, 0},
                            {"help: Changed seat to passenger 5", "log: seat 3 swap 4"}}),
    rowName);

class AbsurdSeatCountTest : public CommandTest {};

// Without the player in any seat, every seat of the count would be asked for.
TEST_F(AbsurdSeatCountTest, TheSearchStopsFarShortOfAnAbsurdPassengerCount) {
    // An INT_MAX passenger count with the player in no seat would otherwise query every seat.
    addVehicle(vehicle, carModel, INT_MAX);
    seatPed(driver, vehicle, -1);
    runOnScriptFiber([] {
        openLog();
        changeSeat(playerPed, vehicle, carModel);
    });
    // At most 257 seat queries before the search gives up.
    EXPECT_LE(callsTo(natives::GET_PED_IN_VEHICLE_SEAT.hash).size(), 257u);
    EXPECT_EQ(events({"log:"}), std::vector<std::string>{"log: seat not found"});
}

class SwapOrderTest : public CommandTest {};

TEST_F(SwapOrderTest, TheNewDriverIsLiftedFirstThePlayerSeatedSecondTheNewDriverLast) {
    addVehicle(vehicle, carModel, 1);
    seatPed(playerPed, vehicle, -1);
    // The clone is made with the player's heading, 123.5.
    headings[playerPed] = 123.5f;
    positions[playerPed] = Vector3(10.0f, 20.0f, 30.0f);
    // A clone appears where its original stands.
    positions[clone] = positions[playerPed];
    runOnScriptFiber([] { changeSeat(playerPed, vehicle, carModel); });

    std::vector<std::pair<std::string, std::vector<std::uint64_t>>> moves;
    for (const host::NativeCall& call : host::recordedCalls()) {
        if (call.hash == natives::CLONE_PED.hash || call.hash == natives::SET_ENTITY_COORDS.hash ||
            call.hash == natives::SET_PED_INTO_VEHICLE.hash ||
            call.hash == natives::TASK_COMBAT_HATED_TARGETS_AROUND_PED.hash) {
            moves.emplace_back(game::nativeName(call.hash), call.slots);
        }
    }
    const decltype(moves) expected = {
        {"CLONE_PED", {playerPed, slot(123.5f), 0, 1}},
        {"SET_ENTITY_COORDS", {clone, slot(10.0f), slot(20.0f), slot(530.0f), 1, 0, 0, 1}},
        {"SET_PED_INTO_VEHICLE", {playerPed, vehicle, 0}},
        {"SET_PED_INTO_VEHICLE", {clone, vehicle, slot(-1)}},
        {"TASK_COMBAT_HATED_TARGETS_AROUND_PED", {clone, slot(1000.0f), 0}},
    };
    EXPECT_EQ(moves, expected);
}

class SeatCycleTest : public CommandTest {};

// Each poll is one press, and the trace runs as follows. Driver to 0 makes a clone as driver. 0 to
// 1 moves to an empty seat. 1 to driver swaps with the clone, which goes to seat 1. Driver to 0
// makes a second clone, since seat 0 is empty.
TEST_F(SeatCycleTest, EveryRoundThroughTheSeatsLeavesOneMoreClone) {
    addVehicle(vehicle, carModel, 2);
    seatPed(playerPed, vehicle, -1);
    keyPressed = 1;
    loadPlugin();
    // Polls fall on frames 1, 8, 15 and 22.
    host::runFrames(22); // four polls: driver to 0, 0 to 1, 1 to driver, driver to 0
    EXPECT_EQ(callsTo(natives::CLONE_PED.hash).size(), 2u);
    EXPECT_EQ(seatsOf(vehicle), (std::map<int, Ped>{{-1, clone + 1}, {0, playerPed}, {1, clone}}));
}

} // namespace
