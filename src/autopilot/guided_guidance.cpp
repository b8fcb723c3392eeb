#include "autopilot/guided_guidance.h"

#include <cmath>

namespace guided {
namespace {

constexpr float touchdownZoneLimit = 915.0f;
// The aiming point: this share into the touchdown zone, at least this far past
// the threshold.
constexpr float aimShare = 0.3f;
constexpr float aimClearOfThreshold = 15.0f;

float clampFloat(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}

} // namespace

RunwayFrame runwayFrame(float endX, float endY, float startX, float startY) {
    RunwayFrame runway;
    runway.thresholdX = endX;
    runway.thresholdY = endY;
    const float dx = startX - endX;
    const float dy = startY - endY;
    runway.length = std::sqrt(dx * dx + dy * dy);
    if (runway.length > 0.0f) {
        runway.alongX = dx / runway.length;
        runway.alongY = dy / runway.length;
    }
    runway.heading = headingOf(dx, dy);
    return runway;
}

RunwayPosition positionOn(const RunwayFrame& runway, float x, float y) {
    const float dx = x - runway.thresholdX;
    const float dy = y - runway.thresholdY;
    return {dx * runway.alongX + dy * runway.alongY, -dx * runway.alongY + dy * runway.alongX};
}

void pointOn(const RunwayFrame& runway, float along, float& x, float& y) {
    x = runway.thresholdX + runway.alongX * along;
    y = runway.thresholdY + runway.alongY * along;
}

float headingOf(float dx, float dy) {
    if (dx == 0.0f && dy == 0.0f) {
        return 0.0f;
    }
    const float heading = std::atan2(-dx, dy) * degreesPerRadian;
    return heading < 0.0f ? heading + 360.0f : heading;
}

float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) {
        wrapped -= 360.0f;
    } else if (wrapped <= -180.0f) {
        wrapped += 360.0f;
    }
    return wrapped;
}

float cosDegrees(float degrees) { return std::cos(degrees / degreesPerRadian); }

float sinDegrees(float degrees) { return std::sin(degrees / degreesPerRadian); }

float tanDegrees(float degrees) { return sinDegrees(degrees) / cosDegrees(degrees); }

float stepToward(float value, float target, float ratePerSecond, float seconds) {
    const float most = ratePerSecond * seconds;
    return value + clampFloat(target - value, -most, most);
}

float aimingPoint(float runwayLength) {
    const float zone =
        runwayLength / 3.0f < touchdownZoneLimit ? runwayLength / 3.0f : touchdownZoneLimit;
    return zone * aimShare > aimClearOfThreshold ? zone * aimShare : aimClearOfThreshold;
}

float centreLineCourse(const RunwayFrame& runway, const RunwayPosition& at, float lookahead) {
    // Toward the centre line: the left offset is taken out by turning right.
    return runway.heading - std::atan(at.left / lookahead) * degreesPerRadian;
}

float turnRadius(float speed, float bankSlope) { return speed * speed / (gravity * bankSlope); }

float bankFor(float speed, float degreesPerSecond) {
    return std::atan(speed * (degreesPerSecond / degreesPerRadian) / gravity) * degreesPerRadian;
}

float turnRateFor(float speed, float bankSlope) {
    const float slowest = 1.0f;
    return gravity * bankSlope / (speed > slowest ? speed : slowest) * degreesPerRadian;
}

float flareSink(float wheelHeight, float touchdownSink, float timeConstant) {
    const float height = wheelHeight > 0.0f ? wheelHeight : 0.0f;
    return touchdownSink + height / timeConstant;
}

float rollSpeed(float distance, float deceleration) {
    return distance > 0.0f ? std::sqrt(2.0f * deceleration * distance) : 0.0f;
}

} // namespace guided
