#include "host/world/motion.h"

#include <algorithm>

namespace world {

void moveCar(Entity& car, const Task& task, const Terrain& terrain, double seconds) {
    GroundHandling handling{car.vehicleModel->cruise, 4.0, 6.0, 6.0, 10.0, 3.0};
    const Vec3* target = nullptr;
    if (const auto* drive = std::get_if<DriveTask>(&task)) {
        handling.maxSpeed = std::min(drive->speed, car.vehicleModel->cruise);
        handling.stopDistance = std::max(drive->stopRange, handling.stopDistance);
        target = &drive->target;
    } else if (const auto* park = std::get_if<ParkTask>(&task)) {
        target = &park->target;
    }
    driveOnGround(car, target, handling, terrain, seconds);
}

} // namespace world
