#pragma once
// The runways of the world, from the table the plugin's catalogue is built
// from (src/airstrips/runways.def).
// The world needs them for its ground: each runway's surface is a flat strip
// around the two runway ends, blended into the ground around it.

#include "host/world/assumptions.h"
#include "host/world/geometry.h"

#include <optional>
#include <span>

namespace world {

struct Runway {
    int id;
    Vec3 start; // where a landing roll ends
    Vec3 end;   // where landings arrive
};

std::span<const Runway> runways();
const Runway* findRunway(int id);

// Where (x, y) lies against a runway: metres past the landing end along the
// runway (negative short of it), metres to the side of the centre line (positive
// to the left, facing the way landings go), and the runway's length.
struct RunwayPosition {
    double pastLandingEnd;
    double sideways;
    double length;
};
RunwayPosition positionOnRunway(const Runway& runway, double x, double y);

// How far either side of its centre line the runway itself reaches, where the
// game's scripts say: narrower than the flat ground around it.
std::optional<double> pavedHalfWidth(const Runway& runway);

// How far (x, y) lies outside the runway's surface, 0 on it, with the height of
// the surface at its closest point along the runway.
double distanceFromSurface(const Runway& runway, double x, double y, const Assumptions& assumed,
                           double& height);

// The runway whose centre line, drawn on past both ends, passes within a few
// metres of `target`: the runway a pilot sent to that point is led along (the
// plugin's points all lie on a runway's line). 0 when none does.
int runwayAlong(const Vec3& target);

// The runway's surface height under (x, y), or nothing off its surface.
bool runwaySurface(const Runway& runway, double x, double y, const Assumptions& assumed,
                   double& height);

} // namespace world
