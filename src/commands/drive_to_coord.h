#pragma once

#include "game/types.h"

// The one way the plugin hands a ped a drive-to-coordinate task.
void driveToCoord(Ped ped, Vehicle vehicle, float x, float y, float z, float speed, Hash model,
                  int drivingStyle);
