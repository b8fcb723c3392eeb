/*
 * Plain accessors that return the stored runway ends.
 */
#include "airstrips/airstrip.h"

namespace airstrips {

Vector3 Airstrip::getStartPoint() const { return startPoint; }

Vector3 Airstrip::getEndPoint() const { return endPoint; }

} // namespace airstrips
