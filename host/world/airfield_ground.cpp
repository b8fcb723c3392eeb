#include "host/world/airfield_ground.h"

#include "host/world/airfield_heights.h"
#include "host/world/assumptions.h"
#include "host/world/geometry.h"
#include "host/world/runways.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace world {
namespace {

constexpr double sectorDegrees = 360.0 / groundSectors;
constexpr double seaLevel = 0.0;

double ringMiddle(int ring) { return (groundRingEdges[ring] + groundRingEdges[ring + 1]) / 2.0; }

// The nodes give a water cell's surface; its ground lies under it.
double groundOf(const GroundFigure& figure, const Assumptions& assumed) {
    return figure.water ? figure.height - assumed.seabedDepth : figure.height;
}

// The cells the ground at (x, y) is drawn from: the sectors either side of it
// and the rings whose middles lie either side (one ring inside the first
// ring's middle and beyond the last's), with the shares between them.
struct CellsAround {
    int before, after; // sectors
    double turned;     // 0 on `before`'s centre line, 1 on `after`'s
    int inner, outer;  // rings; -1 for inner: the field's own figure at the centre
    double share;      // 0 at `inner`'s middle (or the centre), 1 at `outer`'s
};

CellsAround cellsAround(const AirfieldHeights& airfield, double x, double y) {
    const double dx = x - airfield.x;
    const double dy = y - airfield.y;
    const double sector = headingFromVector(dx, dy) / sectorDegrees;
    CellsAround cells{};
    cells.before = static_cast<int>(sector) % groundSectors;
    cells.after = (cells.before + 1) % groundSectors;
    cells.turned = sector - std::floor(sector);
    const double distance = std::hypot(dx, dy);
    if (distance <= ringMiddle(0)) {
        return {cells.before, cells.after, cells.turned, -1, 0, distance / ringMiddle(0)};
    }
    for (int ring = 0; ring + 1 < groundRings; ++ring) {
        if (distance <= ringMiddle(ring + 1)) {
            const double share =
                (distance - ringMiddle(ring)) / (ringMiddle(ring + 1) - ringMiddle(ring));
            return {cells.before, cells.after, cells.turned, ring, ring + 1, share};
        }
    }
    return {cells.before, cells.after, cells.turned, groundRings - 1, groundRings - 1, 0.0};
}

// Linear between the rings' middles and between the sectors' centre lines;
// inside the first ring's middle, toward the field's own figure at the centre.
double aroundAirfield(const AirfieldHeights& airfield, double x, double y,
                      const Assumptions& assumed) {
    const CellsAround around = cellsAround(airfield, x, y);
    const auto atRing = [&](int ring) {
        if (ring < 0) {
            return airfield.field;
        }
        const GroundFigure* cells = airfield.cells[ring];
        return groundOf(cells[around.before], assumed) +
               (groundOf(cells[around.after], assumed) - groundOf(cells[around.before], assumed)) *
                   around.turned;
    };
    return atRing(around.inner) + (atRing(around.outer) - atRing(around.inner)) * around.share;
}

// Each airfield's ground counts by how much farther it is than the closest
// one, and so does the sea-level plain, at a fixed distance: the weights change
// smoothly everywhere, so the blend has no step where one airfield's figures
// give way to another's.
double surroundings(double x, double y, const Assumptions& assumed) {
    double closest = assumed.plainDistance;
    for (const AirfieldHeights& airfield : airfieldHeights()) {
        closest = std::min(closest, std::hypot(x - airfield.x, y - airfield.y));
    }
    double weights = std::exp(-(assumed.plainDistance - closest) / assumed.groundBlendScale);
    double heights = 0.0; // the plain is at sea level
    for (const AirfieldHeights& airfield : airfieldHeights()) {
        const double distance = std::hypot(x - airfield.x, y - airfield.y);
        const double weight = std::exp(-(distance - closest) / assumed.groundBlendScale);
        weights += weight;
        heights += weight * aroundAirfield(airfield, x, y, assumed);
    }
    return heights / weights;
}

double smoothStep(double share) {
    const double t = std::clamp(share, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

// On a runway's surface the ground is the runway's; off it, the runway's height
// gives way to the surroundings over a blend distance. Where runways lie close
// together, the nearest surface's height counts most.
double airfieldGround(double x, double y, const Assumptions& assumed) {
    double runwayShare = 0.0;
    double weights = 0.0;
    double heights = 0.0;
    for (const Runway& runway : runways()) {
        double height = 0.0;
        const double off = distanceFromSurface(runway, x, y, assumed, height);
        runwayShare = std::max(runwayShare, smoothStep(1.0 - off / assumed.runwayBlend));
        const double weight = 1.0 / ((off + 1.0) * (off + 1.0));
        weights += weight;
        heights += weight * height;
    }
    const double around = surroundings(x, y, assumed);
    return around + (heights / weights - around) * runwayShare;
}

// Water lies where the ground is under the sea's surface, at sea level, or
// under the surface of a water cell the ground there is drawn from (a lake's):
// so no ground stands above a water surface, and no dry land lies below one.
bool airfieldWater(double x, double y, double ground, double& level) {
    const AirfieldHeights* closest = &airfieldHeights()[0];
    for (const AirfieldHeights& airfield : airfieldHeights()) {
        if (std::hypot(x - airfield.x, y - airfield.y) <
            std::hypot(x - closest->x, y - closest->y)) {
            closest = &airfield;
        }
    }
    const CellsAround around = cellsAround(*closest, x, y);
    double surface = seaLevel;
    // Only the cells that count at (x, y): none on the far side of a centre line.
    const std::pair<int, double> rings[] = {{around.inner, 1.0 - around.share},
                                            {around.outer, around.share}};
    const std::pair<int, double> sectors[] = {{around.before, 1.0 - around.turned},
                                              {around.after, around.turned}};
    for (const auto& [ring, ringWeight] : rings) {
        for (const auto& [sector, sectorWeight] : sectors) {
            if (ring < 0 || ringWeight <= 0.0 || sectorWeight <= 0.0) {
                continue;
            }
            const GroundFigure& cell = closest->cells[ring][sector];
            if (cell.water) {
                surface = std::max(surface, cell.height);
            }
        }
    }
    if (ground >= surface) {
        return false;
    }
    level = surface;
    return true;
}

} // namespace world
