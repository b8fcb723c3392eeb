/*
 * Builds the runway frame from catalogue points and supplies the degree trigonometry, aiming
 * point, flare sink and roll speed that the guided landing computes with.
 */
#include "autopilot/guided_guidance.h"

#include <cmath>

namespace guided {
namespace {

constexpr float touchdownZoneLimit = 915.0f;
// The aiming point: this share into the touchdown zone, at least this far past
// the threshold.
constexpr float aimShare = 0.3f;
constexpr float aimClearOfThreshold = 15.0f;

} // namespace

RunwayFrame runwayFrame(float endX, float endY, float startX, float startY) {
    RunwayFrame runway;
    runway.thresholdX = endX;
    runway.thresholdY = endY;
    const float dx = startX - endX;
    const float dy = startY - endY;
    runway.length = std::sqrt(dx * dx + dy * dy);
    // A zero-length runway keeps the default unit vector (0, 1) rather than dividing by zero.
    if (runway.length > 0.0f) {
        runway.alongX = dx / runway.length;
        runway.alongY = dy / runway.length;
    }
    runway.heading = headingOf(dx, dy);
    return runway;
}

float cosDegrees(float degrees) { return std::cos(degrees / degreesPerRadian); }

float sinDegrees(float degrees) { return std::sin(degrees / degreesPerRadian); }

float tanDegrees(float degrees) { return sinDegrees(degrees) / cosDegrees(degrees); }

float aimingPoint(float runwayLength) {
    // For an 1800 m runway the zone is 600 m and the aim 180 m; a 30 m runway gives a 10 m zone,
    // whose 3 m is raised to 15 m.
    const float zone =
        runwayLength / 3.0f < touchdownZoneLimit ? runwayLength / 3.0f : touchdownZoneLimit;
    return zone * aimShare > aimClearOfThreshold ? zone * aimShare : aimClearOfThreshold;
}

float flareSink(float wheelHeight, float touchdownSink, float timeConstant) {
    const float height = wheelHeight > 0.0f ? wheelHeight : 0.0f;
    return touchdownSink + height / timeConstant;
}

float rollSpeed(float distance, float deceleration) {
    // At or past the stop point the speed is zero; 50 m left at 2 m/s² gives sqrt(200), about 14.1
    // m/s.
    return distance > 0.0f ? std::sqrt(2.0f * deceleration * distance) : 0.0f;
}

} // namespace guided
