// Who sits where: seat -1 is the driver's, 0 upward the passengers'.

#include "host/world/assumptions.h"
#include "host/world/world.h"

namespace world {
namespace {

// Widened before the step, so that no seat number overflows on the way.
std::size_t seatSlot(int seat) { return static_cast<std::size_t>(seat) + 1; }

bool seatExists(const Entity& vehicle, int seat) {
    return seat >= driverSeat && seatSlot(seat) < vehicle.seats.size();
}

} // namespace

Handle World::occupant(const Entity& vehicle, int seat) const {
    return seatExists(vehicle, seat) ? vehicle.seats[seatSlot(seat)] : 0;
}

const Entity* World::driverOf(const Entity& vehicle) const {
    return find(occupant(vehicle, driverSeat));
}

void World::putIntoVehicle(Entity& ped, Entity& vehicle, int seat) {
    if (!ped.isPed() || !vehicle.isVehicle() || !seatExists(vehicle, seat)) {
        return;
    }
    takeOutOfVehicle(ped);
    if (Entity* previous = find(vehicle.seats[seatSlot(seat)])) {
        takeOutOfVehicle(*previous);
        putOutBeside(*previous, vehicle);
    }
    vehicle.seats[seatSlot(seat)] = ped.handle;
    ped.vehicle = vehicle.handle;
    ped.seat = seat;
    ped.position = vehicle.position;
    ped.heading = vehicle.heading;
    ped.verticalSpeed = 0.0;
}

void World::takeOutOfVehicle(Entity& ped) {
    // A ped warped in or out of a seat drops what it was doing, as in the game.
    ped.task = {};
    ped.taskVehicle = 0;
    Entity* vehicle = find(ped.vehicle);
    ped.vehicle = 0;
    ped.seat = driverSeat;
    if (vehicle == nullptr) {
        return;
    }
    for (Handle& seated : vehicle->seats) {
        if (seated == ped.handle) {
            seated = 0;
        }
    }
}

void World::putOutBeside(Entity& ped, const Entity& vehicle) {
    const double sideways =
        vehicle.vehicleModel->size.x / 2.0 + madeWith.assumptions.stepOutDistance;
    const Vec3 left = forward(vehicle.heading + 90.0);
    ped.position = {vehicle.position.x + left.x * sideways, vehicle.position.y + left.y * sideways,
                    vehicle.position.z};
    ped.heading = vehicle.heading;
}

} // namespace world
