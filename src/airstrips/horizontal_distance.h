#pragma once

#include "game/natives.h"
#include "game/vector3.h"

namespace airstrips {

// Squared distance in the ground plane: both heights go to the game as 0.0.
inline float horizontalDistanceSquared(const Vector3& from, const Vector3& to) {
    return natives::VDIST2(from.x, from.y, 0.0f, to.x, to.y, 0.0f);
}

} // namespace airstrips
