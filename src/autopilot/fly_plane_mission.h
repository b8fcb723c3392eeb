#pragma once

#include "game/types.h"
#include "game/vector3.h"

namespace autopilot {

// Gives `pilot` the next flight leg of `aircraft`.
// The game reads angularDrag as the cruise speed (m/s), unk as the distance at
// which the target counts as reached (m), and maxZ and minZ as int heights
// (docs/natives.md, TASK_PLANE_MISSION).
void flyPlaneMission(Ped pilot, Vehicle aircraft, const Vector3& target, float angularDrag,
                     float unk, float targetHeading, float maxZ, float minZ);

} // namespace autopilot
