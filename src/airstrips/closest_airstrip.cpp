/*
 * Picks the nearest airstrip that accepts the width from the plugin's catalogue, building the
 * catalogue on the first call.
 */
#include "airstrips/closest_airstrip.h"

#include "airstrips/airstrip_catalogue.h"
#include "airstrips/horizontal_distance.h"

namespace airstrips {

Airstrip* findClosestAirstrip(const Vector3& point, float width) {
    if (airstripCatalogue.empty()) {
        buildAirstripCatalogue();
    }
    return closestAirstrip(airstripCatalogue, point, width, horizontalDistanceSquared);
}

} // namespace airstrips
