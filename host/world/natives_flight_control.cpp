// What a script flying an aircraft itself reads and sets: the velocity, the
// frame's length, the ground under it, the halt, the turbulence, and a pilot's
// tasks cleared. Each as the native references document it (docs/natives.md).

#include "game/natives.h"
#include "host/world/assumptions.h"
#include "host/world/native_handlers.h"

#include <algorithm>
#include <cmath>

namespace world {
namespace {

Entity* flownVehicle(World& world, const host::NativeCall& call) {
    Entity* vehicle = world.find(call.handleArg(0));
    return vehicle != nullptr && vehicle->isVehicle() ? vehicle : nullptr;
}

// The world's velocity split into its speed along the heading, the slip
// across it and the vertical speed.
void setVelocity(Entity& entity, const Vec3& velocity) {
    const Vec3 ahead = forward(entity.heading);
    const double along = velocity.x * ahead.x + velocity.y * ahead.y;
    entity.speed = along;
    entity.slip = {velocity.x - along * ahead.x, velocity.y - along * ahead.y, 0.0};
    entity.verticalSpeed = velocity.z;
}

Vec3 velocityOf(const Entity& entity) {
    const Vec3 ahead = forward(entity.heading);
    return {ahead.x * entity.speed + entity.slip.x, ahead.y * entity.speed + entity.slip.y,
            entity.verticalSpeed};
}

// The surface a probe from `z` down meets: the ground, or the water over it
// unless water is ignored; nothing when the point is under it or too far
// from the player for the game to have the ground streamed in.
bool groundUnder(const World& world, double x, double y, double z, bool ignoreWater,
                 double& height) {
    const Entity& player = world.record(world.playerPed());
    const Vec3 probe{x, y, z};
    if (horizontalDistance(player.position, probe) > world.assumed().groundStreamRadius) {
        return false;
    }
    height = world.terrain().groundHeight(x, y);
    double level = 0.0;
    if (!ignoreWater && world.terrain().waterLevel(x, y, level)) {
        height = std::max(height, level);
    }
    return z >= height;
}

} // namespace

void installFlightControlNatives(World& world) {
    answer(natives::GET_FRAME_TIME.hash, [&world](host::NativeCall& call) {
        call.returnFloat(static_cast<float>(world.frameSeconds()));
    });
    answer(natives::SET_ENTITY_VELOCITY.hash, [&world](host::NativeCall& call) {
        Entity* entity = world.find(call.handleArg(0));
        if (entity != nullptr && entity->frozenSecondsLeft <= 0.0) {
            setVelocity(*entity, {call.floatArg(1), call.floatArg(2), call.floatArg(3)});
            entity->velocityWritten = true;
            // A script flying it counts as the autopilot's flight, as a task does.
            entity->flight.tasked = true;
        }
    });
    answer(natives::GET_ENTITY_VELOCITY.hash, [&world](host::NativeCall& call) {
        if (const Entity* entity = world.find(call.handleArg(0))) {
            call.returnVector(toVector3(velocityOf(*entity)));
        }
    });
    // From the entity's origin, as the references' example of a pilot sitting
    // 1.84 m above the ground shows.
    answer(natives::GET_ENTITY_HEIGHT_ABOVE_GROUND.hash, [&world](host::NativeCall& call) {
        if (const Entity* entity = world.find(call.handleArg(0))) {
            const Vec3& at = entity->position;
            call.returnFloat(static_cast<float>(at.z - world.terrain().groundHeight(at.x, at.y)));
        }
    });
    // x, y, z, the height found, ignore water, (a flag the scripts pass as 0).
    // Not found: the height is written as 0, as the references warn.
    answer(natives::GET_GROUND_Z_FOR_3D_COORD.hash, [&world](host::NativeCall& call) {
        double height = 0.0;
        const bool found = groundUnder(world, call.floatArg(0), call.floatArg(1), call.floatArg(2),
                                       call.intArg(4) != 0, height);
        if (auto* result = call.pointerArg<float>(3)) {
            *result = found ? static_cast<float>(height) : 0.0f;
        }
        call.returnInt(found ? 1 : 0);
    });
    // vehicle, distance, seconds, (a flag for the vertical speed).
    answer(natives::BRING_VEHICLE_TO_HALT.hash, [&world](host::NativeCall& call) {
        Entity* vehicle = flownVehicle(world, call);
        if (vehicle == nullptr || vehicle->airborne) {
            return;
        }
        const double distance = std::max(0.01, static_cast<double>(call.floatArg(1))) *
                                world.assumed().haltDistanceShare;
        vehicle->haltDeceleration = vehicle->speed * vehicle->speed / (2.0 * distance);
        vehicle->haltSecondsLeft = std::max(0, call.intArg(2));
    });
    answer(natives::SET_PLANE_TURBULENCE_MULTIPLIER.hash, [&world](host::NativeCall& call) {
        Entity* plane = flownVehicle(world, call);
        if (plane != nullptr && plane->vehicleModel->vehicleClass == VehicleClass::Plane) {
            plane->turbulence = std::max(0.0, static_cast<double>(call.floatArg(1)));
        }
    });
    answer(natives::CLEAR_PED_TASKS.hash, [&world](host::NativeCall& call) {
        Entity* ped = world.find(call.handleArg(0));
        if (ped != nullptr && ped->isPed()) {
            ped->task = {};
            ped->taskVehicle = 0;
            ped->keepTask = false;
        }
    });
    answer(natives::GET_VEHICLE_MODEL_ESTIMATED_MAX_SPEED.hash, [&world](host::NativeCall& call) {
        const Model* model = world.models().byHash(call.handleArg(0));
        call.returnFloat(model != nullptr ? static_cast<float>(model->cruise) : 0.0f);
    });
}

} // namespace world
