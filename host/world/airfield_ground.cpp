#include "host/world/airfield_ground.h"

#include "host/world/airfield_heights.h"
#include "host/world/assumptions.h"
#include "host/world/geometry.h"
#include "host/world/runways.h"

#include <algorithm>
#include <cmath>

namespace world {
namespace {

constexpr double sectorDegrees = 360.0 / groundSectors;

double ringMiddle(int ring) { return (groundRingEdges[ring] + groundRingEdges[ring + 1]) / 2.0; }

// The nodes give a water cell's surface; its ground lies under it.
double groundOf(const GroundFigure& figure) {
    return figure.water ? figure.height - assumed().seabedDepth : figure.height;
}

// Linear between the rings' middles and between the sectors' centre lines;
// inside the first ring's middle, toward the field's own figure at the centre.
double aroundAirfield(const AirfieldHeights& airfield, double x, double y) {
    const double dx = x - airfield.x;
    const double dy = y - airfield.y;
    const double sector = headingFromVector(dx, dy) / sectorDegrees;
    const int before = static_cast<int>(sector) % groundSectors;
    const int after = (before + 1) % groundSectors;
    const double turned = sector - std::floor(sector);
    const auto atRing = [&](int ring) {
        const GroundFigure* cells = airfield.cells[ring];
        return groundOf(cells[before]) +
               (groundOf(cells[after]) - groundOf(cells[before])) * turned;
    };
    const double distance = std::hypot(dx, dy);
    if (distance <= ringMiddle(0)) {
        return airfield.field + (atRing(0) - airfield.field) * distance / ringMiddle(0);
    }
    for (int ring = 0; ring + 1 < groundRings; ++ring) {
        if (distance <= ringMiddle(ring + 1)) {
            const double share =
                (distance - ringMiddle(ring)) / (ringMiddle(ring + 1) - ringMiddle(ring));
            return atRing(ring) + (atRing(ring + 1) - atRing(ring)) * share;
        }
    }
    return atRing(groundRings - 1);
}

// Each airfield's ground counts by how much farther it is than the closest
// one, and so does the sea-level plain, at a fixed distance: the weights change
// smoothly everywhere, so the blend has no step where one airfield's figures
// give way to another's.
double surroundings(double x, double y) {
    double closest = assumed().plainDistance;
    for (const AirfieldHeights& airfield : airfieldHeights()) {
        closest = std::min(closest, std::hypot(x - airfield.x, y - airfield.y));
    }
    double weights = std::exp(-(assumed().plainDistance - closest) / assumed().groundBlendScale);
    double heights = 0.0; // the plain is at sea level
    for (const AirfieldHeights& airfield : airfieldHeights()) {
        const double distance = std::hypot(x - airfield.x, y - airfield.y);
        const double weight = std::exp(-(distance - closest) / assumed().groundBlendScale);
        weights += weight;
        heights += weight * aroundAirfield(airfield, x, y);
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
double airfieldGround(double x, double y) {
    double runwayShare = 0.0;
    double weights = 0.0;
    double heights = 0.0;
    for (const Runway& runway : runways()) {
        double height = 0.0;
        const double off = distanceFromSurface(runway, x, y, height);
        runwayShare = std::max(runwayShare, smoothStep(1.0 - off / assumed().runwayBlend));
        const double weight = 1.0 / ((off + 1.0) * (off + 1.0));
        weights += weight;
        heights += weight * height;
    }
    const double around = surroundings(x, y);
    return around + (heights / weights - around) * runwayShare;
}

bool airfieldWater(double x, double y, double& level) {
    const AirfieldHeights* closest = nullptr;
    double closestDistance = groundRingEdges[groundRings];
    for (const AirfieldHeights& airfield : airfieldHeights()) {
        const double distance = std::hypot(x - airfield.x, y - airfield.y);
        if (distance < closestDistance) {
            closest = &airfield;
            closestDistance = distance;
        }
    }
    if (closest == nullptr) {
        return false;
    }
    const int ring = static_cast<int>(
        std::upper_bound(std::begin(groundRingEdges), std::end(groundRingEdges), closestDistance) -
        std::begin(groundRingEdges) - 1);
    const double heading = headingFromVector(x - closest->x, y - closest->y);
    const int sector = static_cast<int>(std::lround(heading / sectorDegrees)) % groundSectors;
    const GroundFigure& cell = closest->cells[ring][sector];
    if (!cell.water) {
        return false;
    }
    level = cell.height;
    return true;
}

} // namespace world
