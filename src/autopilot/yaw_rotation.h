#pragma once

#include "game/types.h"

namespace autopilot {

// Turns `aircraft` by `headingDifference` degrees (the short
// way round) in timed steps, when that is more than `headingTolerance`. Yields
// to the game for 10 ms per step.
void rotateYawStepwise(Vehicle aircraft, float headingDifference, float headingTolerance);

} // namespace autopilot
