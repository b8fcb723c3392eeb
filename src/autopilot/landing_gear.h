#pragma once

#include "game/types.h"

namespace autopilot {

// Lowers the gear of `aircraft`, if it has one it can lower, and waits for it
// for at most 40 polls, 5 ms apart.
void lowerLandingGear(Vehicle aircraft);

} // namespace autopilot
