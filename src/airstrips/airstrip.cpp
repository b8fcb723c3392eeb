#include "airstrips/airstrip.h"

Airstrip::Airstrip(std::int32_t id, Vector3 startPoint, Vector3 endPoint, float sizeLimit)
    : id(id), startPoint(startPoint), endPoint(endPoint), sizeLimit(sizeLimit) {}

Vector3 Airstrip::getStartPoint() const {
    return startPoint;
}

Vector3 Airstrip::getEndPoint() const {
    return endPoint;
}
