#include "commands/change_seat.h"

#include "base/log.h"
#include "base/message_buffer.h"
#include "game/messages.h"
#include "game/natives.h"
#include "vehicles/vehicle_class.h"

#include <algorithm>
#include <cstdio>

namespace commands {
namespace {

constexpr float liftHeight = 500.0f;
// Far more passenger seats than any vehicle has: a game that answers some
// absurd count must not hold the frame up while every seat of it is asked for.
constexpr int mostPassengerSeats = 256;
// The ped seated in the player's place is told to fight hostile peds this far around.
constexpr float combatRadius = 1000.0f;

Ped pedInSeat(Vehicle vehicle, int seat) {
    return natives::GET_PED_IN_VEHICLE_SEAT(vehicle, seat, natives::FALSE);
}

// The occupant of the next seat is lifted out of the way first, so the game
// never sees two peds in one seat; `occupant` ends up as the ped in
// `currentSeat`, a clone when the player left an empty driver seat behind.
void swapSeats(Vehicle vehicle, Ped playerPed, Ped& occupant, int currentSeat, int nextSeat) {
    if (currentSeat == driverSeat && occupant == 0) {
        occupant = natives::CLONE_PED(playerPed, natives::GET_ENTITY_HEADING(playerPed),
                                      natives::FALSE, natives::TRUE);
    }
    if (occupant != 0) {
        const Vector3 position = natives::GET_ENTITY_COORDS(occupant, natives::FALSE);
        natives::SET_ENTITY_COORDS(occupant, position.x, position.y, position.z + liftHeight,
                                   natives::TRUE, natives::FALSE, natives::FALSE, natives::TRUE);
    }
    natives::SET_PED_INTO_VEHICLE(playerPed, vehicle, nextSeat);
    if (occupant != 0) {
        natives::SET_PED_INTO_VEHICLE(occupant, vehicle, currentSeat);
        natives::TASK_COMBAT_HATED_TARGETS_AROUND_PED(occupant, combatRadius, 0);
    }
}

void announceSeat(int nextSeat, Hash vehicleModel) {
    const char* name = nextSeat != driverSeat ? formatMessage("passenger %d", nextSeat + 1)
                       : vehicles::isAircraft(vehicles::vehicleClassOf(vehicleModel)) ? "pilot"
                                                                                      : "driver";
    // Copied out at once: the help text below replaces the message buffer.
    char seatName[32];
    std::snprintf(seatName, sizeof seatName, "%s", name);
    showHelpMessage(formatMessage("Changed seat to %s", seatName));
}

} // namespace

std::optional<SeatChange> changeSeat(Ped playerPed, Vehicle vehicle, Hash vehicleModel) {
    const int passengerCount = natives::GET_VEHICLE_MAX_NUMBER_OF_PASSENGERS(vehicle);
    if (passengerCount <= 0) {
        logFormatted("seat %i swap %i", driverSeat, 0);
        return SeatChange{driverSeat, false, playerPed};
    }
    const int searchedSeats = std::min(passengerCount, mostPassengerSeats);
    for (int currentSeat = driverSeat; currentSeat < searchedSeats; ++currentSeat) {
        if (pedInSeat(vehicle, currentSeat) != playerPed) {
            continue;
        }
        const int nextSeat = currentSeat + 1 == passengerCount ? driverSeat : currentSeat + 1;
        Ped occupant = pedInSeat(vehicle, nextSeat);
        swapSeats(vehicle, playerPed, occupant, currentSeat, nextSeat);
        announceSeat(nextSeat, vehicleModel);
        logFormatted("seat %i swap %i", currentSeat, nextSeat);
        return SeatChange{currentSeat, nextSeat == driverSeat, occupant};
    }
    logRecord("seat not found");
    return std::nullopt;
}

} // namespace commands
