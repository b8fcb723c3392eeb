#pragma once
// One runway the autopilot can land on. Only the two runway ends are fixed;
// every point and heading the autopilot flies is derived from them on first use
// and kept in the record, so a later landing on the same runway reuses it.

#include "game/vector3.h"

#include <cstdint>

namespace airstrips {

class Airstrip {
  public:
    // constexpr so that the catalogue's records are built by the compiler.
    constexpr Airstrip(std::int32_t id, Vector3 startPoint, Vector3 endPoint, float sizeLimit)
        : id(id), startPoint(startPoint), endPoint(endPoint), sizeLimit(sizeLimit) {}

    // The geometry below reads the runway ends only through these two.
    virtual Vector3 getStartPoint() const;
    virtual Vector3 getEndPoint() const;

    float getSlope();
    // The point `distance` from the end point on the runway axis: toward the
    // start point, or beyond the end point on the side landings arrive from.
    Vector3 getAxisPoint(float distance, bool towardStart);
    Vector3 getApproachPoint();
    Vector3 getFinalApproachPoint();
    Vector3 getTouchdownPoint();
    // Degrees, from the start point toward the end point.
    float getRunwayHeading();
    // Degrees, the direction of the landing roll: from the end point toward the start point.
    float getLandingHeading();

    std::int32_t id;
    Vector3 startPoint;
    Vector3 endPoint;
    Vector3 approachPoint;
    Vector3 finalApproachPoint;
    Vector3 touchdownPoint;
    bool approachPointCached = false;
    bool finalApproachPointCached = false;
    bool touchdownPointCached = false;
    // Exclusive: only aircraft strictly narrower than this are sent here.
    float sizeLimit;
    // A negative heading has not been computed yet.
    float runwayHeading = -1.0f;
    float landingHeading = -1.0f;
    // Below 0.0001 these count as not computed and are worked out again.
    float slope = 0.0f;
    float deltaY = 0.0f;
    float deltaX = 0.0f;
};

} // namespace airstrips
