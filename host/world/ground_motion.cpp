#include "host/world/motion.h"

#include <algorithm>
#include <cmath>

namespace world {

void driveOnGround(Entity& vehicle, const Vec3* target, const GroundHandling& handling,
                   const Terrain& terrain, double seconds) {
    double wantedSpeed = 0.0;
    double wantedHeading = vehicle.heading;
    if (target != nullptr) {
        const double distance = horizontalDistance(vehicle.position, *target);
        if (distance > handling.stopDistance) {
            wantedHeading = headingTo(vehicle.position, *target);
            const double offCourse = headingDifference(vehicle.heading, wantedHeading);
            // Slow down for a sharp turn, and turn on the spot for one past a
            // right angle, so that a target close beside is not circled for ever.
            const double turnShare = std::clamp(std::cos(offCourse / degreesPerRadian), 0.0, 1.0);
            const double stopping =
                std::sqrt(2.0 * handling.braking * (distance - handling.stopDistance));
            wantedSpeed = std::min({handling.maxSpeed * turnShare, stopping});
        }
    }
    vehicle.speed = approach(vehicle.speed, wantedSpeed, handling.acceleration * seconds,
                             handling.braking * seconds);
    const double turnRate =
        std::max(handling.pivotRate, vehicle.speed / handling.turnRadius * degreesPerRadian);
    turnToward(vehicle.heading, wantedHeading, turnRate * seconds);
    const Vec3 ahead = forward(vehicle.heading);
    vehicle.position.x += ahead.x * vehicle.speed * seconds;
    vehicle.position.y += ahead.y * vehicle.speed * seconds;
    vehicle.position.z = terrain.groundHeight(vehicle.position.x, vehicle.position.y);
    vehicle.verticalSpeed = 0.0;
    vehicle.pitch = 0.0;
    vehicle.roll = 0.0;
}

} // namespace world
