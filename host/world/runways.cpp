#include "host/world/runways.h"

#include "airstrips/runway_count.h"
#include "host/world/assumptions.h"

#include <algorithm>
#include <cmath>

namespace world {
namespace {

// The plugin's runways, as the map has them; their size limits are the plugin's
// business and stay out of the world.
// The plugin computes its points on a runway's line in floats.
constexpr double onTheLine = 2.0; // m

constexpr Runway table[] = {
#define VOLMIRA_RUNWAY(id, startX, startY, startZ, endX, endY, endZ, sizeLimit)                    \
    {id, {startX, startY, startZ}, {endX, endY, endZ}},
#include "airstrips/runways.def"
#undef VOLMIRA_RUNWAY
};

// The game's ground at each runway's ends, which the catalogue's points (where
// a vehicle stands) lie 1.3 to 2.6 m above: the median height of the land path
// nodes within 15 m of each point, 30 m where none lies that close (runway 5's
// start, runway 9's end). Printed by tools/ground-figures from
// DurtyFree/gta-v-data-dumps, nodes.zip.
struct RunwaySurface {
    int id;
    double start;
    double end;
};
constexpr RunwaySurface surfaces[] = {
    {1, 31.78, 31.81}, {2, 31.94, 31.78}, {3, 31.81, 31.81}, {4, 12.94, 12.94}, {5, 12.94, 12.94},
    {6, 12.94, 12.94}, {7, 40.22, 40.12}, {8, 39.53, 40.09}, {9, 40.03, 39.69},
};
static_assert(std::size(surfaces) == airstrips::runwayCount,
              "a surface for every runway of runways.def");

// The runways whose width the game's own scripts give, each from the area a
// script lays along the runway's centre line to tell whether a vehicle is on
// it; the half-width is half the area's width (Primexz/GTA-1.58_Scripts).
// Runway 6: extreme2.c, 50 m wide from the landing end to past the far end.
// Runway 7, McKenzie Field: traffick_air.c, 25 m wide, where a plane lower than
// 2 m over the ground is on the runway (trevor2.c's area there is 26 m,
// finale_heist2b.c's 24.2 m). Runway 9: michael1.c, 34 m wide over the whole
// runway, where a plane slower than 10 m/s and lower than 2 m has landed.
// No script read gives the others' (docs/natives.md). The ground around a
// runway lies flat farther out (runwayHalfWidth): the width is the verdict's.
struct RunwayWidth {
    int id;
    double halfWidth;
};
constexpr RunwayWidth widths[] = {{6, 25.0}, {7, 12.5}, {9, 17.0}};

const RunwaySurface& surfaceOf(const Runway& runway) {
    for (const RunwaySurface& surface : surfaces) {
        if (surface.id == runway.id) {
            return surface;
        }
    }
    return surfaces[0]; // every runway of the table has its row (a test checks)
}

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

std::optional<double> pavedHalfWidth(const Runway& runway) {
    for (const RunwayWidth& width : widths) {
        if (width.id == runway.id) {
            return width.halfWidth;
        }
    }
    return std::nullopt;
}

int runwayAlong(const Vec3& target) {
    int along = 0;
    double closest = onTheLine;
    for (const Runway& runway : table) {
        const double off = std::abs(positionOnRunway(runway, target.x, target.y).sideways);
        if (off <= closest) {
            closest = off;
            along = runway.id;
        }
    }
    return along;
}

double distanceFromSurface(const Runway& runway, double x, double y, const Assumptions& assumed,
                           double& height) {
    const RunwayPosition at = positionOnRunway(runway, x, y);
    const double beyondEnds =
        std::max({-assumed.runwayOverrun - at.pastLandingEnd,
                  at.pastLandingEnd - at.length - assumed.runwayOverrun, 0.0});
    const double beyondSides = std::max(std::abs(at.sideways) - assumed.runwayHalfWidth, 0.0);
    const double share = std::clamp(at.pastLandingEnd / at.length, 0.0, 1.0);
    const RunwaySurface& surface = surfaceOf(runway);
    height = surface.end + (surface.start - surface.end) * share + assumed.runwaySurfaceShift;
    return std::hypot(beyondEnds, beyondSides);
}

bool runwaySurface(const Runway& runway, double x, double y, const Assumptions& assumed,
                   double& height) {
    return distanceFromSurface(runway, x, y, assumed, height) == 0.0;
}

} // namespace world
