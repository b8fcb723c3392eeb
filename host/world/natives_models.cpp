// What a model is, and the landing gear of the vehicles built from it.

#include "game/natives.h"
#include "host/world/native_handlers.h"

namespace world {
namespace {

bool isClass(const World& world, Hash model, VehicleClass vehicleClass) {
    const Model* found = world.models().byHash(model);
    return found != nullptr && found->vehicleClass == vehicleClass;
}

Entity* vehicleOf(World& world, const host::NativeCall& call) {
    Entity* vehicle = world.find(call.handleArg(0));
    return vehicle != nullptr && vehicle->isVehicle() ? vehicle : nullptr;
}

} // namespace

void installModelNatives(World& world) {
    answer(natives::IS_THIS_MODEL_A_PLANE.hash, [&world](host::NativeCall& call) {
        call.returnInt(isClass(world, call.handleArg(0), VehicleClass::Plane) ? 1 : 0);
    });
    answer(natives::IS_THIS_MODEL_A_HELI.hash, [&world](host::NativeCall& call) {
        call.returnInt(isClass(world, call.handleArg(0), VehicleClass::Helicopter) ? 1 : 0);
    });
    // The box around the model's origin, which sits above its wheels: a
    // vehicle's minimum z is below 0.
    answer(natives::GET_MODEL_DIMENSIONS.hash, [&world](host::NativeCall& call) {
        const Model* model = world.models().byHash(call.handleArg(0));
        auto* minimum = call.pointerArg<Vector3>(1);
        auto* maximum = call.pointerArg<Vector3>(2);
        if (model == nullptr || minimum == nullptr || maximum == nullptr) {
            return;
        }
        *minimum = toVector3(dimensionsMinimum(*model));
        *maximum = toVector3(dimensionsMaximum(*model));
    });
    // Only retractable gear counts: fixed gear and skids answer no.
    answer(natives::NATIVE_E43701C36CAFF1A4.hash, [&world](host::NativeCall& call) {
        const Entity* vehicle = vehicleOf(world, call);
        call.returnInt(vehicle != nullptr && vehicle->gear.gearKind() == GearKind::Retractable ? 1
                                                                                               : 0);
    });
    answer(natives::CONTROL_LANDING_GEAR.hash, [&world](host::NativeCall& call) {
        if (Entity* vehicle = vehicleOf(world, call)) {
            vehicle->gear.command(call.intArg(1));
        }
    });
    answer(natives::GET_LANDING_GEAR_STATE.hash, [&world](host::NativeCall& call) {
        const Entity* vehicle = vehicleOf(world, call);
        call.returnInt(vehicle != nullptr ? vehicle->gear.state() : LandingGear::Deployed);
    });
}

} // namespace world
