// The player, peds and who sits where.

#include "game/natives.h"
#include "host/world/native_handlers.h"

namespace world {

void installSeatNatives(World& world) {
    answer(natives::PLAYER_PED_ID.hash,
           [&world](host::NativeCall& call) { call.returnHandle(world.playerPed()); });
    // playerId is a fixed value, so every call answers the same player regardless of the world.
    answer(natives::PLAYER_ID.hash, [](host::NativeCall& call) { call.returnHandle(playerId); });
    answer(natives::GET_VEHICLE_PED_IS_IN.hash, [&world](host::NativeCall& call) {
        const Entity* ped = world.find(call.handleArg(0));
        // The ped's vehicle handle is answered only while it still finds an entity; a stale
        // handle, an unknown ped or one on foot gives 0.
        call.returnHandle(ped != nullptr && world.find(ped->vehicle) != nullptr ? ped->vehicle : 0);
    });
    answer(natives::GET_VEHICLE_MAX_NUMBER_OF_PASSENGERS.hash, [&world](host::NativeCall& call) {
        const Entity* vehicle = world.find(call.handleArg(0));
        // The seat count less one: a vehicle with 4 seats answers 3, and anything that is not a
        // vehicle answers 0.
        call.returnInt(vehicle != nullptr && vehicle->isVehicle()
                           ? static_cast<int>(vehicle->seats.size()) - 1
                           : 0);
    });
    answer(natives::GET_PED_IN_VEHICLE_SEAT.hash, [&world](host::NativeCall& call) {
        const Entity* vehicle = world.find(call.handleArg(0));
        // The seat index from the second argument goes to occupant unchanged, so it is numbered as
        // occupant numbers seats.
        call.returnHandle(vehicle != nullptr && vehicle->isVehicle()
                              ? world.occupant(*vehicle, call.intArg(1))
                              : 0);
    });
    // ped, network, script host, head blend: the clone stands where the
    // original stands, facing as it faces; the flags change nothing here.
    answer(natives::CLONE_PED.hash, [&world](host::NativeCall& call) {
        const Entity* original = world.find(call.handleArg(0));
        // Only a ped can be cloned; any other entity, or an unknown handle, answers 0.
        call.returnHandle(original != nullptr && original->isPed() ? world.clonePed(*original) : 0);
    });
    answer(natives::SET_PED_INTO_VEHICLE.hash, [&world](host::NativeCall& call) {
        Entity* ped = world.find(call.handleArg(0));
        Entity* vehicle = world.find(call.handleArg(1));
        // Neither entity's kind is checked here: any two found entities go to putIntoVehicle with
        // the seat from the third argument.
        if (ped != nullptr && vehicle != nullptr) {
            world.putIntoVehicle(*ped, *vehicle, call.intArg(2));
        }
    });
}

} // namespace world
