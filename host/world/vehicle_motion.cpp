// Motion every class shares: a vehicle not flying with its bottom in the water
// sinks, drifting to a stop, instead of following its class's model; a ped on
// foot falls to the ground or floats at the water's surface; and the turns and
// approaches the models are built from.

#include "host/world/assumptions.h"
#include "host/world/motion.h"

#include <algorithm>

namespace world {
namespace {

// A vehicle that is not flying and has its bottom at or under the water's
// surface goes down until it rests on the ground below.
bool sink(Entity& vehicle, const Terrain& terrain, const Assumptions& assumed, double seconds) {
    double level = 0.0;
    if (vehicle.airborne || !terrain.waterLevel(vehicle.position.x, vehicle.position.y, level) ||
        vehicle.bottom() > level) {
        return false;
    }
    const double resting =
        terrain.groundHeight(vehicle.position.x, vehicle.position.y) + vehicle.originHeight();
    vehicle.speed = std::max(0.0, vehicle.speed - assumed.waterDrag * seconds);
    vehicle.slip = {};
    vehicle.verticalSpeed = vehicle.position.z > resting ? -assumed.sinkingSpeed : 0.0;
    vehicle.position.z = std::max(resting, vehicle.position.z + vehicle.verticalSpeed * seconds);
    const Vec3 ahead = forward(vehicle.heading);
    vehicle.position.x += ahead.x * vehicle.speed * seconds;
    vehicle.position.y += ahead.y * vehicle.speed * seconds;
    return true;
}

// A halt under way slows a vehicle on the ground evenly until it stops or
// its time is up.
void halt(Entity& vehicle, double seconds) {
    if (vehicle.haltSecondsLeft <= 0.0 || vehicle.airborne) {
        return;
    }
    vehicle.speed = approach(vehicle.speed, 0.0, vehicle.haltDeceleration * seconds,
                             vehicle.haltDeceleration * seconds);
    vehicle.slip = {};
    vehicle.haltSecondsLeft -= seconds;
}

} // namespace

void moveVehicleOneFrame(Entity& vehicle, Task& task, const Terrain& terrain,
                         const Assumptions& assumed, double seconds) {
    if (vehicle.frozenSecondsLeft > 0.0) {
        vehicle.frozenSecondsLeft -= seconds;
        vehicle.speed = 0.0;
        vehicle.verticalSpeed = 0.0;
        vehicle.slip = {};
        vehicle.velocityWritten = false;
        return;
    }
    halt(vehicle, seconds);
    const bool moved = sink(vehicle, terrain, assumed, seconds);
    // A velocity written counts for this frame only.
    if (moved) {
        vehicle.velocityWritten = false;
        return;
    }
    switch (vehicle.vehicleModel->vehicleClass) {
    case VehicleClass::Plane:
        movePlane(vehicle, task, terrain, assumed, seconds);
        break;
    case VehicleClass::Helicopter:
        moveHelicopter(vehicle, task, terrain, assumed, seconds);
        break;
    case VehicleClass::Car:
        moveCar(vehicle, task, terrain, assumed, seconds);
        break;
    }
    vehicle.velocityWritten = false;
}

void moveOnFootOneFrame(Entity& ped, const Terrain& terrain, double seconds) {
    double floor = terrain.groundHeight(ped.position.x, ped.position.y);
    double level = 0.0;
    if (terrain.waterLevel(ped.position.x, ped.position.y, level)) {
        floor = std::max(floor, level); // swimming at the surface
    }
    if (ped.position.z <= floor) {
        ped.position.z = floor;
        ped.verticalSpeed = 0.0;
        return;
    }
    ped.verticalSpeed -= gravity * seconds;
    ped.position.z = std::max(floor, ped.position.z + ped.verticalSpeed * seconds);
}

double turnToward(double& heading, double desired, double maxDegrees) {
    const double turn = std::clamp(headingDifference(heading, desired), -maxDegrees, maxDegrees);
    heading = normalizeHeading(heading + turn);
    return turn;
}

double approach(double value, double target, double up, double down) {
    return value < target ? std::min(target, value + up) : std::max(target, value - down);
}

} // namespace world
