/*
 * Derives a runway's slope, axis points and headings from its two ends and caches each on the
 * Airstrip. The approach and final approach points lie beyond the end point, away from the start.
 * The touchdown point lies toward the start. All three come through getAxisPoint, which uses
 * getSlope. The landing heading is the runway heading turned half a circle.
 */
#include "airstrips/airstrip.h"
#include "airstrips/horizontal_distance.h"
#include "game/natives.h"

#include <cmath>

namespace airstrips {
namespace {

constexpr float smallestCachedValue = 0.0001f;
constexpr float approachDistance = 1000.0f;
constexpr float finalApproachDistance = 300.0f;
constexpr float touchdownDistance = 100.0f;
constexpr float halfTurn = 180.0f;

Vector3 cachedAxisPoint(Airstrip& airstrip, Vector3& point, bool& cached, float distance,
                        bool towardStart) {
    if (!cached) {
        point = airstrip.getAxisPoint(distance, towardStart);
        cached = true;
    }
    return point;
}

} // namespace

// A slope below the threshold, including any negative slope, is recomputed on each call.
float Airstrip::getSlope() {
    if (slope >= smallestCachedValue) {
        return slope;
    }
    // A runway sloping down (or a delta below the threshold) is recomputed on
    // every call; it comes out the same.
    if (!(deltaY >= smallestCachedValue)) {
        deltaY = getStartPoint().y - getEndPoint().y;
    }
    if (!(deltaX >= smallestCachedValue)) {
        deltaX = getStartPoint().x - getEndPoint().x;
    }
    // The rise in y over the run in x, both in the ground plane.
    slope = deltaY / deltaX;
    return slope;
}

Vector3 Airstrip::getAxisPoint(float distance, bool towardStart) {
    // The arctangent leaves the sense of the axis open, so both candidates are
    // built and the one nearer the start point decides it.
    const float angle = std::atan(getSlope());
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    const Vector3 end = getEndPoint();
    const Vector3 plus(end.x + cosine * distance, end.y + sine * distance, end.z);
    // Both candidates keep the end point's height.
    const Vector3 minus(end.x - cosine * distance, end.y - sine * distance, end.z);
    const Vector3 start = getStartPoint();
    const float minusToStart = horizontalDistanceSquared(minus, start);
    const float plusToStart = horizontalDistanceSquared(plus, start);
    // On equal distances, plus is taken as the near point.
    const bool plusIsNear = minusToStart >= plusToStart;
    const Vector3& nearPoint = plusIsNear ? plus : minus;
    const Vector3& farPoint = plusIsNear ? minus : plus;
    // With the end at (0,0) and the start at (1000,0), the slope is 0 and plus lies toward the
    // start. So the touchdown point is (100,0), and the approach point is (-1000,0).
    return towardStart ? nearPoint : farPoint;
}

Vector3 Airstrip::getApproachPoint() {
    return cachedAxisPoint(*this, approachPoint, approachPointCached, approachDistance, false);
}

Vector3 Airstrip::getFinalApproachPoint() {
    return cachedAxisPoint(*this, finalApproachPoint, finalApproachPointCached,
                           finalApproachDistance, false);
}

Vector3 Airstrip::getTouchdownPoint() {
    return cachedAxisPoint(*this, touchdownPoint, touchdownPointCached, touchdownDistance, true);
}

float Airstrip::getRunwayHeading() {
    // A computed heading of 0 is cached too, since only negative values mean not computed.
    if (runwayHeading >= 0.0f) {
        return runwayHeading;
    }
    const Vector3 start = getStartPoint();
    const Vector3 end = getEndPoint();
    runwayHeading = natives::GET_HEADING_FROM_VECTOR_2D(end.x - start.x, end.y - start.y);
    return runwayHeading;
}

float Airstrip::getLandingHeading() {
    if (landingHeading >= 0.0f) {
        return landingHeading;
    }
    const float heading = getRunwayHeading();
    // A runway heading of 90 gives 270, 270 gives 90, and exactly 180 gives 360.
    landingHeading = heading > halfTurn ? heading - halfTurn : heading + halfTurn;
    return landingHeading;
}

} // namespace airstrips
