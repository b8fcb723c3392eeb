#include "host/world/world.h"

#include "host/world/motion.h"

#include <utility>

namespace world {

World::World(ModelCatalogue catalogue) : modelCatalogue(std::move(catalogue)) {
    player = spawnPed(modelHash("player_zero"), {}, 0.0, "player");
}

Handle World::add(Entity entity) {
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
    vehicle.seats.assign(static_cast<std::size_t>(model.passengers) + 1, 0);
    vehicle.airborne =
        model.vehicleClass != VehicleClass::Car && at.z > ground.groundHeight(at.x, at.y) + 1.0;
    // Aircraft in flight have their gear tucked away; on the ground it stands on it.
    vehicle.gear.setDown(!vehicle.airborne);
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

Handle World::clonePed(const Entity& original, double heading) {
    ++cloneCount;
    return spawnPed(original.model, original.position, heading,
                    "clone-" + std::to_string(cloneCount));
}

Entity* World::find(Handle handle) {
    if (handle < firstHandle || handle - firstHandle >= store.size()) {
        return nullptr;
    }
    Entity& entity = store[handle - firstHandle];
    return entity.exists ? &entity : nullptr;
}

const Entity* World::find(Handle handle) const { return const_cast<World*>(this)->find(handle); }

const Entity& World::record(Handle handle) const { return store.at(handle - firstHandle); }

void World::remove(Handle handle) {
    Entity* entity = find(handle);
    if (entity == nullptr) {
        return;
    }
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
    entity->exists = false;
    entity->speed = 0.0;
    entity->verticalSpeed = 0.0;
}

void World::teleport(Entity& entity, const Vec3& to) {
    if (entity.isPed()) {
        takeOutOfVehicle(entity);
    }
    entity.position = to;
    entity.verticalSpeed = 0.0;
    if (entity.isVehicle()) {
        entity.airborne = entity.vehicleModel->vehicleClass != VehicleClass::Car &&
                          to.z > ground.groundHeight(to.x, to.y) + 1.0;
        carryOccupants(entity);
    }
}

void World::step() {
    ++frameCount;
    for (Entity& entity : store) {
        if (!entity.exists) {
            continue;
        }
        if (entity.isVehicle()) {
            moveVehicle(entity);
        } else if (entity.isPed() && entity.vehicle == 0) {
            moveOnFoot(entity);
        }
    }
}

void World::moveVehicle(Entity& vehicle) {
    const Entity* driver = driverOf(vehicle);
    static const Task noTask;
    const Task& task =
        driver != nullptr && driver->taskVehicle == vehicle.handle ? driver->task : noTask;
    moveVehicleOneFrame(vehicle, task, ground, frameSeconds);
    carryOccupants(vehicle);
}

void World::moveOnFoot(Entity& ped) { moveOnFootOneFrame(ped, ground, frameSeconds); }

void World::carryOccupants(const Entity& vehicle) {
    for (Handle occupantHandle : vehicle.seats) {
        if (Entity* ped = find(occupantHandle)) {
            ped->position = vehicle.position;
            ped->heading = vehicle.heading;
        }
    }
}

} // namespace world
