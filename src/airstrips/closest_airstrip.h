#pragma once

#include "airstrips/airstrip.h"
#include "game/vector3.h"

#include <limits>
#include <span>

namespace airstrips {

inline constexpr int fallbackAirstripId = 4;

// The airstrip of `catalogue` whose start point is closest to `point` by
// `distanceSquared(startPoint, point)` among those that accept an aircraft
// `width` wide; the airstrip with id 4 when none does. The measure is a
// parameter so that the simulator's sweep can plan with the plugin's own rule
// and the world's answer to the distance native, outside the game's fibre.
template <typename DistanceSquared>
Airstrip* closestAirstrip(std::span<Airstrip* const> catalogue, const Vector3& point, float width,
                          DistanceSquared distanceSquared) {
    float bestDistance = std::numeric_limits<float>::max();
    Airstrip* best = nullptr;
    Airstrip* fallback = nullptr;
    for (Airstrip* airstrip : catalogue) {
        if (airstrip->id == fallbackAirstripId && fallback == nullptr) {
            fallback = airstrip;
        }
        if (width >= airstrip->sizeLimit) {
            continue;
        }
        const float distance = distanceSquared(airstrip->getStartPoint(), point);
        // Strictly closer only: on equal distances the earlier record keeps its place.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = airstrip;
        }
    }
    return best != nullptr ? best : fallback;
}

// closestAirstrip over the plugin's catalogue, measured with the game's VDIST2
// in the ground plane. Builds the catalogue on first use.
Airstrip* findClosestAirstrip(const Vector3& point, float width);

} // namespace airstrips
