#pragma once

#include "game/types.h"

namespace autopilot {

// Pushes `aircraft` down when it is more than `heightTolerance` above
// `referenceHeight`, and with `stabilise` levels its wings.
void correctAltitude(Vehicle aircraft, float referenceHeight, float currentHeight,
                     float heightTolerance, bool stabilise);

} // namespace autopilot
