#include "host/world/airfield_ground.h"

#include "host/world/airfield_heights.h"
#include "host/world/assumptions.h"
#include "host/world/geometry.h"
#include "host/world/hill_heights.h"
#include "host/world/runways.h"
#include "host/world/water_map.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace world {
namespace {

constexpr double sectorDegrees = 360.0 / groundSectors;

double ringMiddle(int ring) { return (groundRingEdges[ring] + groundRingEdges[ring + 1]) / 2.0; }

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
double aroundAirfield(const AirfieldHeights& airfield, double x, double y) {
    const CellsAround around = cellsAround(airfield, x, y);
    const auto atRing = [&](int ring) {
        if (ring < 0) {
            return airfield.field;
        }
        const double* cells = airfield.cells[ring];
        return cells[around.before] + (cells[around.after] - cells[around.before]) * around.turned;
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
        heights += weight * aroundAirfield(airfield, x, y);
    }
    return heights / weights;
}

double smoothStep(double share) {
    const double t = std::clamp(share, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// The land meets the water at the water's surface. Under water the ground
// falls away from the shore at the coast's slope down to the seabed's depth;
// on land it keeps within a band around the water's surface that widens from
// nothing at the shore at the coast's slope, and gives way smoothly to the
// land's own figures by the shore's reach.
double shaped(double ground, const Shore& shore, const Assumptions& assumed) {
    if (!shore.near) {
        return ground;
    }
    if (shore.wet) {
        return shore.level - std::min(assumed.seabedDepth, assumed.coastSlope * shore.distance);
    }
    const double band = assumed.coastSlope * shore.distance;
    const double kept = std::clamp(ground, shore.level - band, shore.level + band);
    return kept + (ground - kept) * smoothStep(shore.distance / assumed.shoreReach);
}

} // namespace

// On a runway's surface the ground is the runway's; off it, the runway's height
// gives way to the surroundings over a blend distance. Where runways lie close
// together, the nearest surface's height counts most. Then the shores: the
// runways lie far enough from the water that they keep their heights.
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
    // Over the northern hills the nodes' grid stands in for the rings' medians.
    const double around = hillHeights().heightAt(x, y, surroundings(x, y, assumed));
    return shaped(around + (heights / weights - around) * runwayShare,
                  shoreAt(x, y, assumed.shoreReach), assumed);
}

// Water lies on a water square wherever the ground is under its surface: so
// no ground stands above a water surface, and no dry land lies below one.
bool airfieldWater(double x, double y, double ground, const Assumptions& assumed, double& level) {
    const Shore shore = shoreAt(x, y, assumed.shoreReach);
    if (!shore.wet || ground >= shore.level) {
        return false;
    }
    level = shore.level;
    return true;
}

} // namespace world
