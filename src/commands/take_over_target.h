#pragma once

#include "autopilot/landing_mode.h"
#include "game/types.h"
#include "game/vector3.h"

namespace commands {

// Brings the vehicle the player free-aims at (or the vehicle of the ped aimed
// at) to `playerPosition`, under its own driver or a clone of the player; a
// plane lands at the closest airstrip in `landing`.
void takeOverTarget(Ped playerPed, const Vector3& playerPosition, autopilot::LandingMode landing);

} // namespace commands
