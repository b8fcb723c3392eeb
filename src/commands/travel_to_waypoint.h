#pragma once

#include "game/types.h"

namespace commands {

// Sends `newDriver` with the vehicle to the map waypoint under the game's own
// driving AI; cars and aircraft get the same task, only the feed text differs.
void travelToWaypoint(Ped newDriver, Vehicle vehicle, Hash vehicleModel);

} // namespace commands
