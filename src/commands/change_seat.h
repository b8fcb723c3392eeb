#pragma once

#include "commands/seat.h"
#include "game/types.h"

#include <optional>

namespace commands {

struct SeatChange {
    // The player's seat before the command; the driver seat also for a vehicle
    // without passenger seats, where the player keeps driving.
    int currentSeat;
    // The player's ped moved from a passenger seat into the driver seat.
    bool tookDriverSeat;
    // Who now sits in `currentSeat`: a clone or the former occupant of the
    // player's new seat, the player's own ped when nobody moved, 0 when empty.
    Ped newDriver;
};

// Moves the player's ped one seat on (driver, passenger 1, 2, ..., back to the
// driver) and whoever sat there into the player's former seat. Nothing happens
// and nothing is returned when the player is in none of the vehicle's seats,
// as while still climbing in.
std::optional<SeatChange> changeSeat(Ped playerPed, Vehicle vehicle, Hash vehicleModel);

} // namespace commands
