#include "host/world/runways.h"

#include "host/world/assumptions.h"

#include <algorithm>
#include <cmath>

namespace world {
namespace {

// The plugin's runways, as the map has them; their size limits are the plugin's
// business and stay out of the world.
constexpr Runway table[] = {
#define VOLMIRA_RUNWAY(id, startX, startY, startZ, endX, endY, endZ, sizeLimit)                    \
    {id, {startX, startY, startZ}, {endX, endY, endZ}},
#include "airstrips/runways.def"
#undef VOLMIRA_RUNWAY
};

} // namespace

std::span<const Runway> runways() { return table; }

const Runway* findRunway(int id) {
    for (const Runway& runway : table) {
        if (runway.id == id) {
            return &runway;
        }
    }
    return nullptr;
}

RunwayPosition positionOnRunway(const Runway& runway, double x, double y) {
    const double axisX = runway.start.x - runway.end.x;
    const double axisY = runway.start.y - runway.end.y;
    const double length = std::hypot(axisX, axisY);
    const double past = ((x - runway.end.x) * axisX + (y - runway.end.y) * axisY) / length;
    const double left = ((y - runway.end.y) * axisX - (x - runway.end.x) * axisY) / length;
    return {past, left, length};
}

double distanceFromSurface(const Runway& runway, double x, double y, double& height) {
    const RunwayPosition at = positionOnRunway(runway, x, y);
    const double beyondEnds =
        std::max({-assumed().runwayOverrun - at.pastLandingEnd,
                  at.pastLandingEnd - at.length - assumed().runwayOverrun, 0.0});
    const double beyondSides = std::max(std::abs(at.sideways) - assumed().runwayHalfWidth, 0.0);
    const double share = std::clamp(at.pastLandingEnd / at.length, 0.0, 1.0);
    height = runway.end.z + (runway.start.z - runway.end.z) * share;
    return std::hypot(beyondEnds, beyondSides);
}

bool runwaySurface(const Runway& runway, double x, double y, double& height) {
    return distanceFromSurface(runway, x, y, height) == 0.0;
}

} // namespace world
