#pragma once
// An aircraft meeting the ground: how the contact is judged and what it does to
// the aircraft, and the world's notes on its way down.

#include "host/world/assumptions.h"
#include "host/world/entity.h"
#include "host/world/tasks.h"
#include "host/world/terrain.h"

namespace world {

// Notes a plane's contact with the ground (or water) as it is at the moment
// of contact, before the ground stops its fall, and the damage it does.
Contact judgeContact(const Entity& plane, bool onWater, const Terrain& terrain,
                     const Assumptions& assumed);

// Records the contact as the plane's first if it is, and wrecks the plane when
// the contact damages it: it stops where it is and never moves under a task again.
void applyContact(Entity& plane, const Contact& contact);

// Keeps a plane's flight log up to date after it has moved in a frame under
// its pilot's `task`.
void noteFlight(Entity& plane, const Task& task, const Terrain& terrain, const Assumptions& assumed,
                double now);

} // namespace world
