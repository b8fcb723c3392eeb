#pragma once
// The ground as the game has it near its four airfields: the figures of
// airfield_heights.h between their rings and sectors, the runways' surfaces
// blended into them, and the sea-level plain far from every airfield. It has no
// step anywhere: every part is continuous, and so is the blend of the parts.

#include "host/world/assumptions.h"

namespace world {

double airfieldGround(double x, double y, const Assumptions& assumed);
// The water surface over (x, y): the sea's, at sea level, wherever the ground
// is below it; a lake's where the closest airfield's figures put one and the
// ground is below its surface.
// `ground` is airfieldGround(x, y, ...).
bool airfieldWater(double x, double y, double ground, double& level);

} // namespace world
