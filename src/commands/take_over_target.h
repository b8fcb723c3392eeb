#pragma once

#include "game/types.h"
#include "game/vector3.h"

namespace commands {

// Brings the vehicle the player free-aims at (or the vehicle of the ped aimed
// at) to `playerPosition`, under its own driver or a clone of the player.
void takeOverTarget(Ped playerPed, const Vector3& playerPosition);

} // namespace commands
