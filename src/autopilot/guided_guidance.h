#pragma once
// The arithmetic of the guided landing, apart from the game: where the plane
// is against the runway, the course and height it should fly, and every
// change limited to a rate per second, so that each frame moves by the
// frame's share of it whatever the frame rate.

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
RunwayPosition positionOn(const RunwayFrame& runway, float x, float y);
// The point on the centre line `along` metres past the threshold.
void pointOn(const RunwayFrame& runway, float along, float& x, float& y);

// Degrees in [0, 360), heading 0 north (+y), 90 west (-x), as the game turns.
float headingOf(float dx, float dy);
float wrapDegrees(float degrees); // into (-180, 180]
float cosDegrees(float degrees);
float sinDegrees(float degrees);
// As sine over cosine: the C runtime's tangent would be one more import.
float tanDegrees(float degrees);

// `value` moved toward `target` by at most `ratePerSecond * seconds`.
float stepToward(float value, float target, float ratePerSecond, float seconds);

// Where the wheels should first meet the runway: a third into its touchdown
// zone (the first 915 m or third of the runway, whichever is less), clear of
// the threshold.
float aimingPoint(float runwayLength);
// The course toward a point `lookahead` metres along the centre line ahead of
// the plane's own place on it: the plane turns onto the line and follows it.
float centreLineCourse(const RunwayFrame& runway, const RunwayPosition& at, float lookahead);

// The radius a plane turns at `speed` banked so that the bank's tangent is `bankSlope`.
float turnRadius(float speed, float bankSlope);
// The bank for a coordinated turn of `degreesPerSecond` at `speed`.
float bankFor(float speed, float degreesPerSecond);
// The turn rate, degrees a second, a bank whose tangent is `bankSlope` gives at `speed`.
float turnRateFor(float speed, float bankSlope);

// The flare: a sink that falls with the wheels' height to `touchdownSink`.
float flareSink(float wheelHeight, float touchdownSink, float timeConstant);

// The speed on the landing roll that stops the plane `distance` metres on at
// `deceleration`.
float rollSpeed(float distance, float deceleration);

} // namespace guided
