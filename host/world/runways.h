#pragma once
// The nine runways of the world, from the table the plugin's catalogue is built
// from (src/airstrips/runways.def).
// The world needs them for its ground: each runway's surface is a raised box
// around the two runway ends; everywhere else the ground is at height 0.

#include "host/world/geometry.h"

#include <span>

namespace world {

struct Runway {
    int id;
    Vec3 start; // where a landing roll ends
    Vec3 end;   // where landings arrive
};

std::span<const Runway> runways();
const Runway* findRunway(int id);

// The runway's surface height under (x, y), or nothing outside its box.
bool runwaySurface(const Runway& runway, double x, double y, double& height);

} // namespace world
