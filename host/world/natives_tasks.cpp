// The tasks a ped is given for a vehicle; see tasks.h for what each one keeps.

#include "game/natives.h"
#include "host/world/native_handlers.h"

namespace world {
namespace {

Vec3 pointAt(const host::NativeCall& call, std::size_t first) {
    return {call.floatArg(first), call.floatArg(first + 1), call.floatArg(first + 2)};
}

void give(World& world, const host::NativeCall& call, Task task) {
    Entity* ped = world.find(call.handleArg(0));
    if (ped != nullptr && ped->isPed()) {
        ped->task = std::move(task);
        ped->taskVehicle = call.handleArg(1);
    }
}

} // namespace

void installTaskNatives(World& world) {
    answer(natives::TASK_VEHICLE_DRIVE_TO_COORD.hash, [&world](host::NativeCall& call) {
        give(world, call, DriveTask{pointAt(call, 2), call.floatArg(5), call.floatArg(9)});
    });
    answer(natives::TASK_PLANE_MISSION.hash, [&world](host::NativeCall& call) {
        give(world, call,
             PlaneMissionTask{pointAt(call, 4), call.floatArg(10), call.floatArg(11),
                              call.floatArg(12)});
    });
    answer(natives::TASK_HELI_MISSION.hash, [&world](host::NativeCall& call) {
        give(world, call,
             HeliMissionTask{pointAt(call, 4), call.floatArg(8), call.floatArg(9),
                             call.floatArg(10)});
    });
    answer(natives::TASK_VEHICLE_PARK.hash, [&world](host::NativeCall& call) {
        give(world, call, ParkTask{pointAt(call, 2), call.floatArg(5)});
    });
    answer(natives::SET_PED_KEEP_TASK.hash, [&world](host::NativeCall& call) {
        if (Entity* ped = world.find(call.handleArg(0))) {
            ped->keepTask = call.intArg(1) != 0;
        }
    });
}

} // namespace world
