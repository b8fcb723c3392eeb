#pragma once
// The arithmetic of the guided landing, apart from the game: where the plane
// is against the runway, the course and height it should fly, and every
// change limited to a rate per second, so that each frame moves by the
// frame's share of it whatever the frame rate.

#include <cmath>

namespace guided {

inline constexpr float gravity = 9.81f;
inline constexpr float degreesPerRadian = 57.2957795f;

// A runway seen from the approach: the threshold (where landings arrive, the
// catalogue's end point), the unit vector along the landing roll and its
// left normal, the length, the heading of the roll.
struct RunwayFrame {
    float thresholdX = 0.0f;
    float thresholdY = 0.0f;
    float alongX = 0.0f;
    float alongY = 1.0f;
    float length = 0.0f;
    float heading = 0.0f;
};

RunwayFrame runwayFrame(float endX, float endY, float startX, float startY);

// Metres past the threshold along the roll (negative before it), and to the
// left of the centre line.
struct RunwayPosition {
    float along = 0.0f;
    float left = 0.0f;
};
inline RunwayPosition positionOn(const RunwayFrame& runway, float x, float y) {
    const float dx = x - runway.thresholdX;
    const float dy = y - runway.thresholdY;
    return {dx * runway.alongX + dy * runway.alongY, -dx * runway.alongY + dy * runway.alongX};
}
// The point on the centre line `along` metres past the threshold.
inline void pointOn(const RunwayFrame& runway, float along, float& x, float& y) {
    x = runway.thresholdX + runway.alongX * along;
    y = runway.thresholdY + runway.alongY * along;
}

// The arctangent in degrees, within a unit in the last place of a float. The
// C runtime's is a call that every frame makes three times over; this is a
// few multiplications the processor overlaps with the rest of the frame.
inline float atanDegrees(float slope) {
    constexpr float tanEighthTurn = 0.41421356f;      // tan 22.5 degrees
    constexpr float tanThreeEighthsTurn = 2.4142136f; // tan 67.5 degrees
    // Brought within 22.5 degrees of level: by the tangent of a difference,
    // less 45 or 90 degrees.
    const float size = std::fabs(slope);
    float base = 0.0f;
    float reduced = size;
    if (size > tanThreeEighthsTurn) {
        base = 90.0f;
        reduced = -1.0f / size;
    } else if (size > tanEighthTurn) {
        base = 45.0f;
        reduced = (size - 1.0f) / (size + 1.0f);
    }
    // The series' remainder there, fitted for the least greatest relative error.
    const float square = reduced * reduced;
    const float series =
        ((0.0798496291f * square - 0.138625786f) * square + 0.199772775f) * square - 0.333329835f;
    const float angle = base + (reduced + reduced * square * series) * degreesPerRadian;
    return slope < 0.0f ? -angle : angle;
}

// Degrees in [0, 360), heading 0 north (+y), 90 west (-x), as the game turns.
inline float headingOf(float dx, float dy) {
    if (dx == 0.0f && dy == 0.0f) {
        return 0.0f;
    }
    // The angle from north toward west: the arctangent of the smaller over the
    // larger, so that the slope stays within one.
    const float west = -dx;
    float heading = 0.0f;
    if (std::fabs(west) <= std::fabs(dy)) {
        heading = atanDegrees(west / dy);
        if (dy < 0.0f) {
            heading += 180.0f;
        }
    } else {
        heading = (west > 0.0f ? 90.0f : 270.0f) - atanDegrees(dy / west);
    }
    return heading < 0.0f ? heading + 360.0f : heading;
}
// Into (-180, 180].
inline float wrapDegrees(float degrees) {
    // Within a turn either way the remainder is the angle itself: no division.
    float wrapped = degrees > -360.0f && degrees < 360.0f ? degrees : std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) {
        wrapped -= 360.0f;
    } else if (wrapped <= -180.0f) {
        wrapped += 360.0f;
    }
    return wrapped;
}
// From (-180, 180] into [0, 360): what the remainder by 360 would give,
// without the division.
inline float headingFrom(float wrapped) {
    const float heading = wrapped + 360.0f;
    return heading < 360.0f ? heading : heading - 360.0f;
}
float cosDegrees(float degrees);
float sinDegrees(float degrees);
// As sine over cosine: the C runtime's tangent would be one more import.
float tanDegrees(float degrees);

// `value` moved toward `target` by at most `ratePerSecond * seconds`.
inline float stepToward(float value, float target, float ratePerSecond, float seconds) {
    const float most = ratePerSecond * seconds;
    const float step = target - value;
    return value + (step < -most ? -most : (step > most ? most : step));
}

// Where the wheels should first meet the runway: a third into its touchdown
// zone (the first 915 m or third of the runway, whichever is less), clear of
// the threshold.
float aimingPoint(float runwayLength);
// The course toward a point `lookahead` metres along the centre line ahead of
// the plane's own place on it: the plane turns onto the line and follows it.
inline float centreLineCourse(const RunwayFrame& runway, const RunwayPosition& at,
                              float lookahead) {
    // Toward the centre line: the left offset is taken out by turning right.
    return runway.heading - atanDegrees(at.left / lookahead);
}

// The radius a plane turns at `speed` banked so that the bank's tangent is `bankSlope`.
inline float turnRadius(float speed, float bankSlope) {
    return speed * speed / (gravity * bankSlope);
}
// The bank for a coordinated turn of `degreesPerSecond` at `speed`.
inline float bankFor(float speed, float degreesPerSecond) {
    return atanDegrees(speed * (degreesPerSecond / degreesPerRadian) / gravity);
}
// The turn rate, degrees a second, a bank whose tangent is `bankSlope` gives at `speed`.
inline float turnRateFor(float speed, float bankSlope) {
    const float slowest = 1.0f;
    return gravity * bankSlope / (speed > slowest ? speed : slowest) * degreesPerRadian;
}

// The flare: a sink that falls with the wheels' height to `touchdownSink`.
float flareSink(float wheelHeight, float touchdownSink, float timeConstant);

// The speed on the landing roll that stops the plane `distance` metres on at
// `deceleration`.
float rollSpeed(float distance, float deceleration);

} // namespace guided
