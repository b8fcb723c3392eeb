#pragma once
// Positions and headings as the game has them: metres, z up, and headings in
// degrees where 0 faces +y and 90 faces -x (counter-clockwise seen from above).

#include <cmath>
#include <numbers>

namespace world {

struct Vec3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

// The squared distance as VDIST2 gives it: in the single precision the game works in.
inline float distanceSquared(float ax, float ay, float az, float bx, float by, float bz) {
    const float dx = ax - bx;
    const float dy = ay - by;
    const float dz = az - bz;
    return dx * dx + dy * dy + dz * dz;
}

inline double horizontalDistance(const Vec3& a, const Vec3& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Brings any angle into [0, 360).
inline double normalizeHeading(double degrees) {
    double heading = std::fmod(degrees, 360.0);
    if (heading < 0.0) {
        heading += 360.0;
    }
    return heading >= 360.0 ? 0.0 : heading;
}

// The signed turn in (-180, 180] that takes `from` to `to`; positive turns left.
inline double headingDifference(double from, double to) {
    double difference = normalizeHeading(to - from);
    return difference > 180.0 ? difference - 360.0 : difference;
}

inline double headingFromVector(double dx, double dy) {
    if (dx == 0.0 && dy == 0.0) {
        return 0.0;
    }
    return normalizeHeading(std::atan2(-dx, dy) * degreesPerRadian);
}

inline double headingTo(const Vec3& from, const Vec3& to) {
    return headingFromVector(to.x - from.x, to.y - from.y);
}

// The unit vector on the ground that a heading faces.
inline Vec3 forward(double heading) {
    const double radians = heading / degreesPerRadian;
    return {-std::sin(radians), std::cos(radians), 0.0};
}

} // namespace world
