#pragma once

#include "game/types.h"

namespace autopilot {

// The rotation order the autopilot reads and writes rotations in.
inline constexpr int rotationOrder = 0;

// Sets pitch, roll and yaw in degrees, in `rotationOrder`; `p5` goes to
// the game unchanged, which takes it as a dead check (docs/natives.md, SET_ENTITY_ROTATION).
void setEntityRotation(Entity entity, float pitch, float roll, float yaw, int p5);

} // namespace autopilot
