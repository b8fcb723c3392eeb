#pragma once
// The default landing: the game's pilot flies legs from the approach point
// down to the runway, which the phase monitor hands out one at a time.

#include "game/types.h"

namespace autopilot {

// Sends the pilot custody holds toward the runway's approach point: the first
// leg. The phase monitor flies the rest.
void startStandardLanding(Hash model);

} // namespace autopilot
