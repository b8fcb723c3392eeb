// The tasks a ped is given; each slot is read as the game reads it (see
// docs/natives.md), whatever the caller meant to put there.

#include "game/natives.h"
#include "host/world/assumptions.h"
#include "host/world/native_handlers.h"

namespace world {
namespace {

Vec3 pointAt(const host::NativeCall& call, std::size_t first) {
    return {call.floatArg(first), call.floatArg(first + 1), call.floatArg(first + 2)};
}

Entity* pedOf(World& world, const host::NativeCall& call) {
    Entity* ped = world.find(call.handleArg(0));
    return ped != nullptr && ped->isPed() ? ped : nullptr;
}

// A new task replaces whatever the ped was doing.
void give(World& world, const host::NativeCall& call, Task task, Handle vehicle) {
    if (Entity* ped = pedOf(world, call)) {
        ped->task = task;
        ped->taskVehicle = vehicle;
    }
}

void giveForVehicle(World& world, const host::NativeCall& call, Task task) {
    give(world, call, task, call.handleArg(1));
}

} // namespace

void installTaskNatives(World& world) {
    // ped, vehicle, x, y, z, speed, (an int the game's scripts pass as 0), model,
    // driving style, stop range, (a float).
    answer(natives::TASK_VEHICLE_DRIVE_TO_COORD.hash, [&world](host::NativeCall& call) {
        giveForVehicle(
            world, call,
            DriveTask{pointAt(call, 2), call.floatArg(5), call.intArg(8), call.floatArg(9)});
    });
    // ped, vehicle, target vehicle, target ped, x, y, z, mission, cruise speed,
    // reached distance, heading, flight height (int), minimum height above the
    // terrain (int), precise.
    answer(natives::TASK_PLANE_MISSION.hash, [&world](host::NativeCall& call) {
        giveForVehicle(world, call,
                       PlaneMissionTask{pointAt(call, 4), call.intArg(7), call.floatArg(8),
                                        call.floatArg(9), call.floatArg(10), call.intArg(11),
                                        call.intArg(12)});
    });
    // ped, heli, target vehicle, target ped, x, y, z, mission, speed, radius,
    // heading, height (int), minimum height (int), slow-down distance, flags.
    answer(natives::TASK_HELI_MISSION.hash, [&world](host::NativeCall& call) {
        giveForVehicle(world, call,
                       HeliMissionTask{pointAt(call, 4), call.intArg(7), call.floatArg(8),
                                       call.floatArg(9), call.floatArg(10), call.intArg(11),
                                       call.intArg(12), call.floatArg(13), call.intArg(14)});
    });
    // ped, vehicle, x, y, z, heading, mode, radius, keep the engine on.
    answer(natives::TASK_VEHICLE_PARK.hash, [&world](host::NativeCall& call) {
        ParkTask park;
        park.target = pointAt(call, 2);
        park.heading = call.floatArg(5);
        park.mode = static_cast<ParkMode>(call.intArg(6));
        park.radius = call.floatArg(7);
        giveForVehicle(world, call, park);
    });
    // ped, radius, flags. The world has no hated targets, so the combat is over
    // as soon as it starts: what the ped was doing is gone.
    answer(natives::TASK_COMBAT_HATED_TARGETS_AROUND_PED.hash,
           [&world](host::NativeCall& call) { give(world, call, {}, 0); });
    answer(natives::SET_PED_KEEP_TASK.hash, [&world](host::NativeCall& call) {
        if (Entity* ped = world.find(call.handleArg(0))) {
            ped->keepTask = call.intArg(1) != 0;
        }
    });
    answer(natives::SET_BLOCKING_OF_NON_TEMPORARY_EVENTS.hash, [&world](host::NativeCall& call) {
        if (Entity* ped = world.find(call.handleArg(0))) {
            ped->blockingEvents = call.intArg(1) != 0;
        }
    });
    // The same flag, set as a task: the ped stops for a moment.
    answer(natives::TASK_SET_BLOCKING_OF_NON_TEMPORARY_EVENTS.hash,
           [&world](host::NativeCall& call) {
               if (Entity* ped = pedOf(world, call)) {
                   ped->blockingEvents = call.intArg(1) != 0;
                   give(world, call, PauseTask{world.assumed().eventBlockingPause}, 0);
               }
           });
}

} // namespace world
