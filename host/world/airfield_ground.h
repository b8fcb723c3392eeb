#pragma once
// The ground as the game has it near its four airfields: the figures of
// airfield_heights.h between their rings and sectors, the runways' surfaces
// blended into them, the sea-level plain far from every airfield, and the
// shores of the game's water (water_map.h) cut into them. It has no step
// anywhere: every part is continuous, and so is the blend of the parts.

#include "host/world/assumptions.h"

namespace world {

double airfieldGround(double x, double y, const Assumptions& assumed);
// The water surface over (x, y): a water square's (water_map.h) wherever the
// ground is below it. `ground` is airfieldGround(x, y, ...).
bool airfieldWater(double x, double y, double ground, const Assumptions& assumed, double& level);

} // namespace world
