#pragma once
// What a driver has been told to do with its vehicle. A task belongs to the
// ped; the vehicle follows it only while that ped sits at its wheel.

#include "host/world/geometry.h"

#include <variant>

namespace world {

struct DriveTask {
    Vec3 target;
    double speed;
    double stopRange;
};

struct PlaneMissionTask {
    Vec3 target;
    double targetHeading;
    // The leg ends `maxZ` above the target's height, and never dips below `minZ` above it.
    double maxZ;
    double minZ;
};

struct HeliMissionTask {
    Vec3 target;
    double speed;
    double landingRadius;
    double heading;
};

struct ParkTask {
    Vec3 target;
    double heading;
};

using Task = std::variant<std::monostate, DriveTask, PlaneMissionTask, HeliMissionTask, ParkTask>;

} // namespace world
