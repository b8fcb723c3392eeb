/*
 * Moves a car one frame: a ParkTask goes to parkOnGround with reversing allowed, a DriveTask
 * steers at its target, and any other task brakes it to rest where it is.
 */
#include "host/world/assumptions.h"
#include "host/world/motion.h"

#include <algorithm>

namespace world {

void moveCar(Entity& car, Task& task, const Terrain& terrain, const Assumptions& assumed,
             double seconds) {
    // Starts at the model's cruise with no stop distance; with no DriveTask the target stays null,
    // so driveOnGround wants zero speed.
    GroundHandling handling{car.vehicleModel->cruise, assumed.carAcceleration, assumed.carBraking,
                            assumed.carTurnRadius,    assumed.carPivotRate,    0.0};
    if (auto* park = std::get_if<ParkTask>(&task)) {
        parkOnGround(car, *park, handling, terrain, assumed, seconds, true);
        return;
    }
    const Vec3* target = nullptr;
    if (const auto* drive = std::get_if<DriveTask>(&task)) {
        // A task speed above the model's cruise is cut to cruise, and a negative stop range counts
        // as zero.
        handling.maxSpeed = std::min(drive->speed, car.vehicleModel->cruise);
        handling.stopDistance = std::max(drive->stopRange, 0.0);
        target = &drive->target;
    }
    driveOnGround(car, target, handling, terrain, assumed, seconds);
}

} // namespace world
