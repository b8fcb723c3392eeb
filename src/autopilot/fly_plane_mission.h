#pragma once

#include "game/vector3.h"

// Gives the autopilot's pilot the next flight leg of the aircraft under control.
// The game reads angularDrag as the cruise speed (m/s), unk as the distance at
// which the target counts as reached (m), and maxZ and minZ as int heights
// (docs/natives.md, TASK_PLANE_MISSION).
void flyPlaneMission(const Vector3& target, float angularDrag, float unk, float targetHeading,
                     float maxZ, float minZ);
