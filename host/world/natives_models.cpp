// What a model is, and the landing gear of the planes built from it.

#include "game/natives.h"
#include "host/world/native_handlers.h"

namespace world {
namespace {

bool isClass(const World& world, Hash model, VehicleClass vehicleClass) {
    const Model* found = world.models().byHash(model);
    return found != nullptr && found->vehicleClass == vehicleClass;
}

Entity* plane(World& world, const host::NativeCall& call) {
    Entity* vehicle = world.find(call.handleArg(0));
    return vehicle != nullptr && vehicle->isVehicle() &&
                   vehicle->vehicleModel->vehicleClass == VehicleClass::Plane
               ? vehicle
               : nullptr;
}

} // namespace

void installModelNatives(World& world) {
    answer(natives::IS_THIS_MODEL_A_PLANE.hash, [&world](host::NativeCall& call) {
        call.returnInt(isClass(world, call.handleArg(0), VehicleClass::Plane) ? 1 : 0);
    });
    answer(natives::IS_THIS_MODEL_A_HELI.hash, [&world](host::NativeCall& call) {
        call.returnInt(isClass(world, call.handleArg(0), VehicleClass::Helicopter) ? 1 : 0);
    });
    // Vehicles stand on their origin: the box runs from the ground up.
    answer(natives::GET_MODEL_DIMENSIONS.hash, [&world](host::NativeCall& call) {
        const Model* model = world.models().byHash(call.handleArg(0));
        auto* minimum = call.pointerArg<Vector3>(1);
        auto* maximum = call.pointerArg<Vector3>(2);
        if (model == nullptr || minimum == nullptr || maximum == nullptr) {
            return;
        }
        const Vec3& size = model->size;
        *minimum = toVector3({-size.x / 2.0, -size.y / 2.0, 0.0});
        *maximum = toVector3({size.x / 2.0, size.y / 2.0, size.z});
    });
    // Every plane of the world has retractable gear; nothing else has any.
    answer(natives::NATIVE_E43701C36CAFF1A4.hash, [&world](host::NativeCall& call) {
        call.returnInt(plane(world, call) != nullptr ? 1 : 0);
    });
    answer(natives::CONTROL_LANDING_GEAR.hash, [&world](host::NativeCall& call) {
        if (Entity* found = plane(world, call)) {
            const int state = call.intArg(1);
            if (state == LandingGear::Down || state == LandingGear::Deploying) {
                found->gear.lower();
            } else {
                found->gear.raise();
            }
        }
    });
    answer(natives::GET_LANDING_GEAR_STATE.hash, [&world](host::NativeCall& call) {
        const Entity* found = plane(world, call);
        call.returnInt(found != nullptr ? found->gear.state() : LandingGear::Down);
    });
}

} // namespace world
