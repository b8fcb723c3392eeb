#include "airstrips/airstrip.h"

Vector3 Airstrip::getStartPoint() const { return startPoint; }

Vector3 Airstrip::getEndPoint() const { return endPoint; }
