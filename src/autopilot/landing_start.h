#pragma once

#include "game/types.h"

namespace autopilot {

// Takes custody of `vehicle` with `pilot` at the controls and sends it toward
// the airstrip closest to the player.
void startLanding(Ped pilot, Vehicle vehicle);

} // namespace autopilot
