#pragma once

#include "game/types.h"

namespace vehicles {

// The style both the waypoint travel and a taken-over car drive with.
inline constexpr int errandDrivingStyle = 0x20040234;

// The one way the plugin hands a ped a drive-to-coordinate task.
void driveToCoord(Ped ped, Vehicle vehicle, float x, float y, float z, float speed, Hash model,
                  int drivingStyle);

} // namespace vehicles
