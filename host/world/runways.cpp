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

bool runwaySurface(const Runway& runway, double x, double y, double& height) {
    const double axisX = runway.end.x - runway.start.x;
    const double axisY = runway.end.y - runway.start.y;
    const double length = std::hypot(axisX, axisY);
    const double along = ((x - runway.start.x) * axisX + (y - runway.start.y) * axisY) / length;
    const double across = ((x - runway.start.x) * axisY - (y - runway.start.y) * axisX) / length;
    if (along < -assumed::runwayOverrun || along > length + assumed::runwayOverrun ||
        std::abs(across) > assumed::runwayHalfWidth) {
        return false;
    }
    const double share = std::clamp(along / length, 0.0, 1.0);
    height = runway.start.z + (runway.end.z - runway.start.z) * share;
    return true;
}

} // namespace world
