#include "airstrips/closest_airstrip.h"

#include "airstrips/airstrip_catalogue.h"
#include "airstrips/horizontal_distance.h"

#include <limits>

namespace {

constexpr int fallbackAirstripId = 4;

Airstrip* fallbackAirstrip() {
    for (Airstrip* airstrip : airstripCatalogue) {
        if (airstrip->id == fallbackAirstripId) {
            return airstrip;
        }
    }
    return nullptr;
}

} // namespace

Airstrip* findClosestAirstrip(const Vector3& point, float width) {
    if (airstripCatalogue.empty()) {
        buildAirstripCatalogue();
    }
    float bestDistance = std::numeric_limits<float>::max();
    Airstrip* best = nullptr;
    for (Airstrip* airstrip : airstripCatalogue) {
        if (width >= airstrip->sizeLimit) {
            continue;
        }
        const float distance = horizontalDistanceSquared(airstrip->getStartPoint(), point);
        // Strictly closer only: on equal distances the earlier record keeps its place.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = airstrip;
        }
    }
    return best != nullptr ? best : fallbackAirstrip();
}
