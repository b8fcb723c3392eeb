/*
 * The World keeps every entity it ever creates in one vector and hands out handles as firstHandle
 * plus the entity's index there, so a handle leads straight back to its slot. Removal clears
 * `exists` and keeps the slot. Each spawn builds an Entity and passes it to add; a vehicle first
 * has its flight state, its height on the ground and its gear settled. step counts the frame, then
 * moves each existing vehicle through its driver's task, or runs down a ped's pause and walks it
 * when it is not seated. carryOccupants then sets each seated ped to the vehicle's position and
 * heading.
 */
#include "host/world/world.h"

#include "host/world/assumptions.h"
#include "host/world/motion.h"
#include "host/world/touchdown.h"

#include <utility>

namespace world {

World::World(const Definition& definition, ModelCatalogue catalogue)
    : madeWith(definition), modelCatalogue(std::move(catalogue)), ground(definition.assumptions) {
    // The player is spawned first, into an empty store, so its handle is firstHandle, 1001.
    player = spawnPed(modelHash("player_zero"), {}, 0.0, "player");
}

Handle World::add(Entity entity) {
    // Handles are dense: the third entity added gets 1001 + 2 = 1003, and find subtracts
    // firstHandle to get the index back. This holds only because nothing is ever erased from
    // store.
    entity.handle = firstHandle + static_cast<Handle>(store.size());
    store.push_back(std::move(entity));
    return store.back().handle;
}

Handle World::spawnVehicle(const Model& model, const Vec3& at, double heading, double speed,
                           std::string name) {
    Entity vehicle;
    vehicle.kind = Kind::Vehicle;
    vehicle.name = std::move(name);
    vehicle.model = modelHash(model.name);
    vehicle.vehicleModel = &model;
    vehicle.position = at;
    vehicle.heading = normalizeHeading(heading);
    vehicle.speed = speed;
    // There is one seat for each passenger plus the driver's seat, so 3 passengers give 4 seats. A
    // 0 marks an empty seat, and find turns it down because it is below firstHandle.
    vehicle.seats.assign(static_cast<std::size_t>(model.passengers) + 1, 0);
    // isFlying reads the model and position set above, so this must come after them. A vehicle
    // that is not flying has its z moved onto the ground.
    vehicle.airborne = isFlying(vehicle);
    if (!vehicle.airborne) {
        standOnGround(vehicle);
    }
    // On the ground it stands on its gear; in flight the gear is as assumed.
    vehicle.gear = LandingGear(model.gear);
    vehicle.gear.setDown(!vehicle.airborne || madeWith.assumptions.spawnGear == SpawnGear::down);
    return add(std::move(vehicle));
}

Handle World::spawnPed(Hash model, const Vec3& at, double heading, std::string name) {
    return spawnThing(Kind::Ped, model, at, heading, std::move(name));
}

Handle World::spawnObject(Hash model, const Vec3& at, double heading, std::string name) {
    return spawnThing(Kind::Object, model, at, heading, std::move(name));
}

Handle World::spawnThing(Kind kind, Hash model, const Vec3& at, double heading, std::string name) {
    Entity thing;
    thing.kind = kind;
    thing.name = std::move(name);
    thing.model = model;
    thing.position = at;
    thing.heading = normalizeHeading(heading);
    return add(std::move(thing));
}

Handle World::clonePed(const Entity& original) {
    // The counter goes up before the name is made, so the first clone is "clone-1". The counter is
    // not reset, so names stay unique for the world's life.
    ++cloneCount;
    return spawnPed(original.model, original.position, original.heading,
                    "clone-" + std::to_string(cloneCount));
}

Entity* World::find(Handle handle) {
    // The lower bound is tested first, so the subtraction runs only on handles at or above
    // firstHandle. Handle 0, meaning an empty seat, gives null here.
    if (handle < firstHandle || handle - firstHandle >= store.size()) {
        return nullptr;
    }
    Entity& entity = store[handle - firstHandle];
    // A removed entity keeps its slot, but find hides it. record still returns it.
    return entity.exists ? &entity : nullptr;
}

const Entity* World::find(Handle handle) const { return const_cast<World*>(this)->find(handle); }

// at() throws std::out_of_range for a handle past the store instead of returning null.
const Entity& World::record(Handle handle) const { return store.at(handle - firstHandle); }

void World::remove(Handle handle) {
    Entity* entity = find(handle);
    if (entity == nullptr) {
        return;
    }
    // A vehicle's occupants are unseated and set beside it before it is marked gone. A ped leaves
    // its vehicle before it goes.
    if (entity->isVehicle()) {
        for (Handle occupantHandle : entity->seats) {
            if (Entity* ped = find(occupantHandle)) {
                takeOutOfVehicle(*ped);
                putOutBeside(*ped, *entity);
            }
        }
    } else if (entity->isPed()) {
        takeOutOfVehicle(*entity);
    }
    // The slot stays, marked gone, with its motion zeroed, for record and entities to report.
    entity->exists = false;
    entity->speed = 0.0;
    entity->verticalSpeed = 0.0;
}

void World::teleport(Entity& entity, const Vec3& to) {
    // A teleported ped leaves its vehicle, while a teleported vehicle takes its occupants along.
    // Vertical speed and slip start from zero at the new spot.
    if (entity.isPed()) {
        takeOutOfVehicle(entity);
    }
    entity.position = to;
    entity.verticalSpeed = 0.0;
    entity.slip = {};
    if (entity.isVehicle()) {
        // Flight is judged again from the new height. A plane whose wheels are 1.5 m above the
        // ground is airborne; a car never is.
        entity.airborne = isFlying(entity);
        carryOccupants(entity);
    }
}

// An aircraft whose wheels are more than a metre above the ground is flying.
bool World::isFlying(const Entity& vehicle) const {
    const Vec3& at = vehicle.position;
    return vehicle.vehicleModel->vehicleClass != VehicleClass::Car &&
           vehicle.bottom() > ground.groundHeight(at.x, at.y) + 1.0;
}

void World::standOnGround(Entity& vehicle) const {
    const Vec3& at = vehicle.position;
    // Example: ground at 30 and an origin height of 0.8 put z at 30.8.
    vehicle.position.z = ground.groundHeight(at.x, at.y) + vehicle.originHeight();
}

void World::step() {
    // The frame is counted before anything moves, so during frame 1 seconds() already reads 1 ×
    // frameSeconds when noteFlight receives it.
    ++frameCount;
    for (Entity& entity : store) {
        if (!entity.exists) {
            continue;
        }
        if (entity.isVehicle()) {
            moveVehicle(entity);
        } else if (entity.isPed()) {
            finishPause(entity);
            // A seated ped is not walked. Its position comes from its vehicle's carryOccupants.
            if (entity.vehicle == 0) {
                moveOnFoot(entity);
            }
        }
    }
}

void World::moveVehicle(Entity& vehicle) {
    Entity* driver = find(occupant(vehicle, driverSeat));
    Task noTask;
    // The driver's task steers only when that driver is tasked with this vehicle; otherwise an
    // empty task is used. The controls are free when there is no task and the player is not
    // driving.
    Task& task = driver != nullptr && driver->taskVehicle == vehicle.handle ? driver->task : noTask;
    vehicle.controlsFree = (driver == nullptr || driver->handle != player) &&
                           std::holds_alternative<std::monostate>(task);
    moveVehicleOneFrame(vehicle, task, ground, madeWith.assumptions, frameSeconds());
    // Only planes have their flight noted.
    if (vehicle.vehicleModel->vehicleClass == VehicleClass::Plane) {
        noteFlight(vehicle, task, ground, madeWith.assumptions, seconds());
    }
    // This comes after the move, so occupants end each frame where their vehicle is.
    carryOccupants(vehicle);
}

void World::finishPause(Entity& ped) {
    if (auto* pause = std::get_if<PauseTask>(&ped.task)) {
        // Example: with 0.05 s left and 0.02 s frames, the pause reads 0.03, then 0.01, then
        // -0.01, and is cleared on the third frame.
        pause->secondsLeft -= frameSeconds();
        if (pause->secondsLeft <= 0.0) {
            ped.task = {};
        }
    }
}

void World::moveOnFoot(Entity& ped) { moveOnFootOneFrame(ped, ground, frameSeconds()); }

void World::carryOccupants(const Entity& vehicle) {
    for (Handle occupantHandle : vehicle.seats) {
        if (Entity* ped = find(occupantHandle)) {
            ped->position = vehicle.position;
            ped->heading = vehicle.heading;
        }
    }
}

} // namespace world
