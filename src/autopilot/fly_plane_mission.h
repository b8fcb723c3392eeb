#pragma once

#include "game/vector3.h"

// Gives the autopilot's pilot the next flight leg of the aircraft under control.
void flyPlaneMission(const Vector3& target, float angularDrag, float unk, float targetHeading,
                     float maxZ, float minZ);
