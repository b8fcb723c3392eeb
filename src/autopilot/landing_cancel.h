#pragma once

#include "game/types.h"

namespace autopilot {

// The player has taken the controls of `vehicle` back: if the autopilot holds
// it, custody ends as when the aircraft disappears, with nothing deleted and
// nobody tasked. True when a landing was cancelled.
bool cancelLanding(Vehicle vehicle);

} // namespace autopilot
