/*
 * Answers ground and water heights: airfield ground, passed through a sampled grid when one is
 * set, and airfield water plus added rectangles, with the highest level covering a point winning.
 * airfieldAt keeps four answered points in a ring.
 */
#include "host/world/terrain.h"

#include "host/world/airfield_ground.h"

#include <algorithm>
#include <cmath>

namespace world {

double Terrain::groundHeight(double x, double y) const {
    // No place on the map: a position broken by a bad answer (the soak feeds
    // NaN and infinite coordinates) stands on the plain at sea level.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return 0.0;
    }
    const double ground = airfieldAt(x, y).ground;
    return sampled ? sampled->heightAt(x, y, ground) : ground;
}

const Terrain::AirfieldPoint& Terrain::airfieldAt(double x, double y) const {
    for (const AirfieldPoint& point : kept) {
        // Exact match only; unused slots hold NaN, which equals nothing, so they never match.
        if (point.x == x && point.y == y) {
            return point;
        }
    }
    // Overwrites the oldest slot: a fifth new point replaces the first.
    AirfieldPoint& point = kept[nextKept];
    nextKept = (nextKept + 1) % kept.size();
    point.x = x;
    point.y = y;
    point.ground = airfieldGround(x, y, assumed);
    point.water = airfieldWater(x, y, point.ground, assumed, point.level);
    return point;
}

bool Terrain::waterLevel(double x, double y, double& level) const {
    bool found = false;
    if (std::isfinite(x) && std::isfinite(y)) {
        const AirfieldPoint& point = airfieldAt(x, y);
        found = point.water;
        if (found) {
            level = point.level;
        }
    }
    for (const WaterArea& area : water) {
        if (x >= area.minX && x <= area.maxX && y >= area.minY && y <= area.maxY &&
            (!found || area.level > level)) {
            level = area.level;
            found = true;
        }
    }
    return found;
}

double Terrain::submergedLevel(const Vec3& position, double height) const {
    double level = 0.0;
    if (!waterLevel(position.x, position.y, level)) {
        return 0.0;
    }
    if (height <= 0.0) {
        return position.z < level ? 1.0 : 0.0;
    }
    // A level of 3, a position z of 1 and a height of 4 give (3 - 1) / 4 = 0.5.
    return std::clamp((level - position.z) / height, 0.0, 1.0);
}

} // namespace world
