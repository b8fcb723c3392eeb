/*
 * Steers and speeds ground vehicles toward a point, flat on the terrain, and runs parking as drive
 * in, turn to the heading, then pull out and retry while outside the radius. Both moves share one
 * GroundHandling, which parking copies with a tighter stop distance. Pushes across the heading die
 * away in slide.
 */
#include "host/world/assumptions.h"
#include "host/world/motion.h"

#include <algorithm>
#include <cmath>

namespace world {

void driveOnGround(Entity& vehicle, const Vec3* target, const GroundHandling& handling,
                   const Terrain& terrain, const Assumptions& assumed, double seconds,
                   bool reversing) {
    const double direction = reversing ? -1.0 : 1.0;
    // Reversing never goes faster than carReverseSpeed, whatever the handling allows.
    const double maxSpeed =
        reversing ? std::min(handling.maxSpeed, assumed.carReverseSpeed) : handling.maxSpeed;
    double wantedSpeed = 0.0;
    double wantedHeading = vehicle.heading;
    if (target != nullptr) {
        const double distance = horizontalDistance(vehicle.position, *target);
        // Inside the stop distance, or with no target, the wanted speed stays zero and the heading
        // is kept.
        if (distance > handling.stopDistance) {
            // Reversing, the vehicle points its tail at the target.
            wantedHeading =
                normalizeHeading(headingTo(vehicle.position, *target) + (reversing ? 180.0 : 0.0));
            const double offCourse = headingDifference(vehicle.heading, wantedHeading);
            // Slow down for a sharp turn, and turn on the spot for one past a
            // right angle, so that a target close beside is not circled for ever.
            const double turnShare = std::clamp(std::cos(offCourse / degreesPerRadian), 0.0, 1.0);
            // The speed from which braking at this rate halts right at the stop distance: braking
            // 5 m/s² with 10 m to go gives 10 m/s.
            const double stopping =
                std::sqrt(2.0 * handling.braking * (distance - handling.stopDistance));
            // Slow enough that the target never lies inside the turning circle,
            // where the vehicle would orbit it.
            const double orbitFree = distance / 2.0 >= handling.turnRadius
                                         ? maxSpeed
                                         : handling.pivotRate / degreesPerRadian * distance / 2.0;
            // The lowest of the three limits wins, signed negative when reversing.
            wantedSpeed = direction * std::min({maxSpeed * turnShare, stopping, orbitFree});
        }
    }
    // Acceleration and braking are each scaled by the frame's length before they limit the change
    // of speed.
    vehicle.speed = approach(vehicle.speed, wantedSpeed, handling.acceleration * seconds,
                             handling.braking * seconds);
    // Never below pivotRate, so a vehicle at rest still turns; at speed it turns at
    // speed/turnRadius, in degrees a second.
    const double turnRate = std::max(
        handling.pivotRate, std::abs(vehicle.speed) / handling.turnRadius * degreesPerRadian);
    turnToward(vehicle.heading, wantedHeading, turnRate * seconds);
    const Vec3 ahead = forward(vehicle.heading);
    vehicle.position.x += ahead.x * vehicle.speed * seconds;
    vehicle.position.y += ahead.y * vehicle.speed * seconds;
    // The vehicle sits on the ground with its origin originHeight above it, so climb, slip, pitch
    // and roll are all cleared.
    vehicle.position.z =
        terrain.groundHeight(vehicle.position.x, vehicle.position.y) + vehicle.originHeight();
    vehicle.verticalSpeed = 0.0;
    vehicle.slip = {};
    vehicle.pitch = 0.0;
    vehicle.roll = 0.0;
}

void parkOnGround(Entity& vehicle, ParkTask& park, const GroundHandling& handling,
                  const Terrain& terrain, const Assumptions& assumed, double seconds,
                  bool canReverse) {
    // The copy keeps the caller's handling for pulling out while parking itself stops within
    // parkPrecision.
    GroundHandling precise = handling;
    precise.stopDistance = assumed.parkPrecision;
    if (park.pullingOut) {
        // Away from the point the way it faces, then back for another try.
        driveOnGround(vehicle, &park.pullOutTo, handling, terrain, assumed, seconds);
        // Pulling out ends only once it is within the ordinary stop distance and all but still.
        if (horizontalDistance(vehicle.position, park.pullOutTo) <= handling.stopDistance &&
            std::abs(vehicle.speed) < 0.01) {
            park.pullingOut = false;
        }
        return;
    }
    const bool reversing = canReverse && park.mode == ParkMode::Backwards;
    const double distance = horizontalDistance(vehicle.position, park.target);
    // It must be both within parkPrecision and at rest before the heading or radius is looked at.
    if (distance > precise.stopDistance || std::abs(vehicle.speed) > 0.01) {
        driveOnGround(vehicle, &park.target, precise, terrain, assumed, seconds, reversing);
        return;
    }
    // IgnoreHeading skips this; otherwise it pivots in place until within half a degree of the
    // park heading.
    if (park.mode != ParkMode::IgnoreHeading &&
        std::abs(headingDifference(vehicle.heading, park.heading)) > 0.5) {
        turnToward(vehicle.heading, park.heading, handling.pivotRate * seconds);
        return;
    }
    // Stopped and aligned but still outside the radius: a point parkPullOut metres ahead, at the
    // target's height, is set for another try.
    if (distance > park.radius) {
        const Vec3 ahead = forward(vehicle.heading);
        park.pullingOut = true;
        park.pullOutTo = {vehicle.position.x + ahead.x * assumed.parkPullOut,
                          vehicle.position.y + ahead.y * assumed.parkPullOut, park.target.z};
    }
}

void slide(Entity& vehicle, double decaySeconds, double seconds) {
    vehicle.position.x += vehicle.slip.x * seconds;
    vehicle.position.y += vehicle.slip.y * seconds;
    // The slip is moved first, then shrunk by the same per-frame share as holdAttitude uses.
    const double keep = std::max(0.0, 1.0 - seconds / decaySeconds);
    vehicle.slip.x *= keep;
    vehicle.slip.y *= keep;
}

} // namespace world
