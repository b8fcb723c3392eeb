#pragma once

#include "autopilot/landing_mode.h"
#include "game/types.h"

namespace autopilot {

// Takes custody of `vehicle` with `pilot` at the controls and lands it, in
// `mode`, at the airstrip closest to the player.
void startLanding(Ped pilot, Vehicle vehicle, LandingMode mode);

} // namespace autopilot
