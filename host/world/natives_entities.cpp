// Where entities are and how they move, as the plugin reads and pushes them.

#include "game/natives.h"
#include "host/world/native_handlers.h"

#include <cmath>

namespace world {
namespace {

// A unit of force changes the vertical speed by this much, in m/s.
constexpr double forceResponse = 0.1;
constexpr double pedHeight = 1.8;
constexpr double objectHeight = 1.0;

double heightOf(const Entity& entity) {
    if (entity.isVehicle()) {
        return entity.vehicleModel->size.z;
    }
    return entity.isPed() ? pedHeight : objectHeight;
}

// The game reports yaw in (-180, 180].
double yawOf(double heading) {
    return heading > 180.0 ? heading - 360.0 : heading;
}

} // namespace

void installEntityNatives(World& world) {
    answer(natives::GET_ENTITY_COORDS.hash, [&world](host::NativeCall& call) {
        if (const Entity* entity = world.find(call.handleArg(0))) {
            call.returnVector(toVector3(entity->position));
        }
    });
    answer(natives::GET_ENTITY_HEADING.hash, [&world](host::NativeCall& call) {
        if (const Entity* entity = world.find(call.handleArg(0))) {
            call.returnFloat(static_cast<float>(entity->heading));
        }
    });
    answer(natives::GET_ENTITY_MODEL.hash, [&world](host::NativeCall& call) {
        if (const Entity* entity = world.find(call.handleArg(0))) {
            call.returnHandle(entity->model);
        }
    });
    answer(natives::DOES_ENTITY_EXIST.hash, [&world](host::NativeCall& call) {
        call.returnInt(world.find(call.handleArg(0)) != nullptr ? 1 : 0);
    });
    answer(natives::IS_ENTITY_A_PED.hash, [&world](host::NativeCall& call) {
        const Entity* entity = world.find(call.handleArg(0));
        call.returnInt(entity != nullptr && entity->isPed() ? 1 : 0);
    });
    answer(natives::IS_ENTITY_A_VEHICLE.hash, [&world](host::NativeCall& call) {
        const Entity* entity = world.find(call.handleArg(0));
        call.returnInt(entity != nullptr && entity->isVehicle() ? 1 : 0);
    });
    answer(natives::SET_ENTITY_COORDS.hash, [&world](host::NativeCall& call) {
        if (Entity* entity = world.find(call.handleArg(0))) {
            world.teleport(*entity, {call.floatArg(1), call.floatArg(2), call.floatArg(3)});
        }
    });
    answer(natives::SET_ENTITY_AS_MISSION_ENTITY.hash, [&world](host::NativeCall& call) {
        if (Entity* entity = world.find(call.handleArg(0))) {
            entity->missionEntity = true;
        }
    });
    answer(natives::DELETE_ENTITY.hash, [&world](host::NativeCall& call) {
        auto* handle = call.pointerArg<Handle>(0);
        if (handle != nullptr) {
            world.remove(*handle);
            *handle = 0;
        }
    });
    answer(natives::GET_ENTITY_SUBMERGED_LEVEL.hash, [&world](host::NativeCall& call) {
        if (const Entity* entity = world.find(call.handleArg(0))) {
            call.returnFloat(static_cast<float>(
                world.terrain().submergedLevel(entity->position, heightOf(*entity))));
        }
    });
    answer(natives::GET_ENTITY_SPEED.hash, [&world](host::NativeCall& call) {
        if (const Entity* entity = world.find(call.handleArg(0))) {
            call.returnFloat(static_cast<float>(std::hypot(entity->speed, entity->verticalSpeed)));
        }
    });
    answer(natives::GET_ENTITY_ROTATION.hash, [&world](host::NativeCall& call) {
        if (const Entity* entity = world.find(call.handleArg(0))) {
            call.returnVector(toVector3({entity->pitch, entity->roll, yawOf(entity->heading)}));
        }
    });
    answer(natives::SET_ENTITY_ROTATION.hash, [&world](host::NativeCall& call) {
        if (Entity* entity = world.find(call.handleArg(0))) {
            entity->pitch = call.floatArg(1);
            entity->roll = call.floatArg(2);
            entity->heading = normalizeHeading(call.floatArg(3));
        }
    });
    answer(natives::SET_VEHICLE_FORWARD_SPEED.hash, [&world](host::NativeCall& call) {
        Entity* vehicle = world.find(call.handleArg(0));
        if (vehicle != nullptr && vehicle->isVehicle()) {
            vehicle->speed = call.floatArg(1);
        }
    });
    // Only the vertical part of a force counts: it pushes the vertical speed.
    answer(natives::APPLY_FORCE_TO_ENTITY_CENTER_OF_MASS.hash, [&world](host::NativeCall& call) {
        if (Entity* entity = world.find(call.handleArg(0))) {
            entity->verticalSpeed += call.floatArg(4) * forceResponse;
        }
    });
}

} // namespace world
