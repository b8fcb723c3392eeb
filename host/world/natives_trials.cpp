// What the recorder build's trial mode asks of the world: a vehicle made where
// a trial starts, the waypoint set, the velocity read, text drawn for a frame.

#include "game/natives.h"
#include "host/world/native_handlers.h"

#include <string>

namespace world {

void installTrialNatives(World& world) {
    // Every model the world knows is loaded from the start; one it does not
    // know never loads.
    answer(natives::REQUEST_MODEL.hash, [](host::NativeCall&) {});
    answer(natives::HAS_MODEL_LOADED.hash, [&world](host::NativeCall& call) {
        call.returnInt(world.models().byHash(call.handleArg(0)) != nullptr ? 1 : 0);
    });
    answer(natives::SET_MODEL_AS_NO_LONGER_NEEDED.hash, [](host::NativeCall&) {});
    answer(natives::CREATE_VEHICLE.hash, [&world](host::NativeCall& call) {
        const Model* model = world.models().byHash(call.handleArg(0));
        if (model == nullptr) {
            return;
        }
        const Handle vehicle = world.spawnVehicle(
            *model, {call.floatArg(1), call.floatArg(2), call.floatArg(3)}, call.floatArg(4), 0.0,
            "vehicle-" + std::to_string(firstHandle + world.entities().size()));
        // A vehicle a script makes is that script's own, as SET_ENTITY_AS_MISSION_ENTITY makes it.
        world.find(vehicle)->missionEntity = true;
        call.returnHandle(vehicle);
    });
    // The world has no engines: a vehicle moves as its driver or task has it.
    answer(natives::SET_VEHICLE_ENGINE_ON.hash, [](host::NativeCall&) {});
    answer(natives::SET_NEW_WAYPOINT.hash, [&world](host::NativeCall& call) {
        const double x = call.floatArg(0);
        const double y = call.floatArg(1);
        world.input().setWaypoint(Vec3{x, y, world.terrain().groundHeight(x, y)});
    });
    answer(natives::SET_TEXT_SCALE.hash, [](host::NativeCall&) {});
    answer(natives::BEGIN_TEXT_COMMAND_DISPLAY_TEXT.hash,
           [&world](host::NativeCall&) { world.screen().beginText(); });
    answer(natives::END_TEXT_COMMAND_DISPLAY_TEXT.hash,
           [&world](host::NativeCall&) { world.screen().drawText(world.frame()); });
}

} // namespace world
