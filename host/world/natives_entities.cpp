// Where entities are and how they move, as the plugin reads and pushes them.

#include "game/natives.h"
#include "host/world/assumptions.h"
#include "host/world/native_handlers.h"
#include "host/world/rotation_order.h"

#include <cmath>

namespace world {
namespace {

enum ForceType { Force = 0, Impulse = 1, ExternalForce = 2, ExternalImpulse = 3 };

double heightOf(const Entity& entity, const Assumptions& assumed) {
    if (entity.isVehicle()) {
        return entity.vehicleModel->size.z;
    }
    return entity.isPed() ? assumed.pedHeight : assumed.objectHeight;
}

double massOf(const Entity& entity, const Assumptions& assumed) {
    if (entity.isVehicle()) {
        return entity.vehicleModel->mass;
    }
    return entity.isPed() ? assumed.pedMass : assumed.objectMass;
}

// The game reports yaw in (-180, 180].
double yawOf(double heading) { return heading > 180.0 ? heading - 360.0 : heading; }

// A vector in the entity's own axes (x right, y forward, z up) in the world's:
// turned by the pitch about x, then the roll about y, then the yaw about z.
Vec3 toWorldAxes(const Entity& entity, const Vec3& local) {
    const double pitch = entity.pitch / degreesPerRadian;
    const double roll = entity.roll / degreesPerRadian;
    const double yaw = entity.heading / degreesPerRadian;
    const Vec3 pitched{local.x, local.y * std::cos(pitch) - local.z * std::sin(pitch),
                       local.y * std::sin(pitch) + local.z * std::cos(pitch)};
    const Vec3 rolled{pitched.x * std::cos(roll) + pitched.z * std::sin(roll), pitched.y,
                      -pitched.x * std::sin(roll) + pitched.z * std::cos(roll)};
    return {rolled.x * std::cos(yaw) - rolled.y * std::sin(yaw),
            rolled.x * std::sin(yaw) + rolled.y * std::cos(yaw), rolled.z};
}

// A change of velocity, split into the world's speed along the heading, slip
// across it and vertical speed.
void changeVelocity(Entity& entity, const Vec3& change) {
    const Vec3 ahead = forward(entity.heading);
    const double along = change.x * ahead.x + change.y * ahead.y;
    entity.speed += along;
    entity.slip.x += change.x - along * ahead.x;
    entity.slip.y += change.y - along * ahead.y;
    entity.verticalSpeed += change.z;
}

// entity, force type, x, y, z, component, local axes, scaled by mass, to children.
void applyForce(Entity& entity, const host::NativeCall& call, const World& world) {
    const int type = call.intArg(1);
    if (type != Force && type != Impulse && type != ExternalForce && type != ExternalImpulse) {
        return;
    }
    Vec3 vector{call.floatArg(2), call.floatArg(3), call.floatArg(4)};
    if (call.intArg(6) != 0) {
        vector = toWorldAxes(entity, vector);
    }
    // Scaled by mass, the vector is the change of velocity itself; otherwise
    // the entity's mass takes its share.
    double scale = call.intArg(7) != 0 ? 1.0 : 1.0 / massOf(entity, world.assumed());
    if (type == Force || type == ExternalForce) {
        scale *= world.frameSeconds(); // a force acts over the frame; an impulse at once
    }
    changeVelocity(entity, {vector.x * scale, vector.y * scale, vector.z * scale});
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
    // The world burns nothing: the fire check changes no answer.
    answer(natives::IS_VEHICLE_DRIVEABLE.hash, [&world](host::NativeCall& call) {
        const Entity* entity = world.find(call.handleArg(0));
        call.returnInt(entity != nullptr && entity->isVehicle() && !entity->wrecked ? 1 : 0);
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
    // Only a mission entity is deleted, and only then is the caller's handle cleared.
    answer(natives::DELETE_ENTITY.hash, [&world](host::NativeCall& call) {
        auto* handle = call.pointerArg<Handle>(0);
        const Entity* entity = handle != nullptr ? world.find(*handle) : nullptr;
        if (entity != nullptr && entity->missionEntity) {
            world.remove(*handle);
            *handle = 0;
        }
    });
    answer(natives::GET_ENTITY_SUBMERGED_LEVEL.hash, [&world](host::NativeCall& call) {
        if (const Entity* entity = world.find(call.handleArg(0))) {
            const Vec3 bottom{entity->position.x, entity->position.y, entity->bottom()};
            call.returnFloat(static_cast<float>(
                world.terrain().submergedLevel(bottom, heightOf(*entity, world.assumed()))));
        }
    });
    answer(natives::GET_ENTITY_SPEED.hash, [&world](host::NativeCall& call) {
        if (const Entity* entity = world.find(call.handleArg(0))) {
            const Vec3 ahead = forward(entity->heading);
            const double x = ahead.x * entity->speed + entity->slip.x;
            const double y = ahead.y * entity->speed + entity->slip.y;
            call.returnFloat(static_cast<float>(
                std::sqrt(x * x + y * y + entity->verticalSpeed * entity->verticalSpeed)));
        }
    });
    answer(natives::GET_ENTITY_ROTATION.hash, [&world](host::NativeCall& call) {
        if (const Entity* entity = world.find(call.handleArg(0))) {
            const Rotation kept{entity->pitch, entity->roll, entity->heading};
            const Rotation asked = fromOrderZero(kept, call.intArg(1), world.assumed());
            call.returnVector(
                toVector3({asked.pitch, asked.roll, yawOf(normalizeHeading(asked.yaw))}));
        }
    });
    answer(natives::SET_ENTITY_ROTATION.hash, [&world](host::NativeCall& call) {
        if (Entity* entity = world.find(call.handleArg(0))) {
            const Rotation given{call.floatArg(1), call.floatArg(2), call.floatArg(3)};
            const Rotation kept = toOrderZero(given, call.intArg(4), world.assumed());
            // An aircraft in flight keeps the attitude until its pilot takes it back.
            if (entity->airborne) {
                entity->pitchOffset += kept.pitch - entity->pitch;
                entity->rollOffset += kept.roll - entity->roll;
            }
            entity->pitch = kept.pitch;
            entity->roll = kept.roll;
            entity->heading = normalizeHeading(kept.yaw);
        }
    });
    // Along the nose: a vehicle pitched up climbs at part of the speed.
    answer(natives::SET_VEHICLE_FORWARD_SPEED.hash, [&world](host::NativeCall& call) {
        Entity* vehicle = world.find(call.handleArg(0));
        if (vehicle != nullptr && vehicle->isVehicle()) {
            const double pitch = vehicle->pitch / degreesPerRadian;
            vehicle->speed = call.floatArg(1) * std::cos(pitch);
            vehicle->verticalSpeed = call.floatArg(1) * std::sin(pitch);
            vehicle->slip = {};
        }
    });
    answer(natives::APPLY_FORCE_TO_ENTITY_CENTER_OF_MASS.hash, [&world](host::NativeCall& call) {
        if (Entity* entity = world.find(call.handleArg(0))) {
            applyForce(*entity, call, world);
        }
    });
}

} // namespace world
