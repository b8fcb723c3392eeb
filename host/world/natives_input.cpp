// The pad, free-aim and the map waypoint.

#include "game/natives.h"
#include "host/world/native_handlers.h"

namespace world {
namespace {

// This is the sprite the waypoint query must ask for; any other sprite gets handle 0.
constexpr int waypointSprite = 8;

} // namespace

void installInputNatives(World& world) {
    // Only input group 0, the player's pad, has anything pressed.
    answer(natives::IS_CONTROL_JUST_PRESSED.hash, [&world](host::NativeCall& call) {
        // The world's current frame is passed so that isJustPressed can judge "just" against it.
        call.returnInt(
            call.intArg(0) == 0 && world.input().isJustPressed(call.intArg(1), world.frame()) ? 1
                                                                                              : 0);
    });
    answer(natives::IS_CONTROL_PRESSED.hash, [&world](host::NativeCall& call) {
        call.returnInt(call.intArg(0) == 0 && world.input().isPressed(call.intArg(1)) ? 1 : 0);
    });
    answer(natives::IS_PLAYER_FREE_AIMING.hash, [&world](host::NativeCall& call) {
        // Only the player's id can aim; any other player answers 0.
        call.returnInt(call.handleArg(0) == playerId && world.input().isAiming() ? 1 : 0);
    });
    // Writes the target only when there is one; the caller's zero stays otherwise.
    answer(natives::GET_ENTITY_PLAYER_IS_FREE_AIMING_AT.hash, [&world](host::NativeCall& call) {
        const PlayerInput& input = world.input();
        auto* entity = call.pointerArg<Handle>(1);
        // A target counts only while it is still found in the world. Aiming at a removed entity
        // therefore answers 0 and leaves the caller's handle untouched.
        const bool hasTarget = call.handleArg(0) == playerId && input.isAiming() &&
                               world.find(input.aimTarget()) != nullptr;
        if (hasTarget && entity != nullptr) {
            *entity = input.aimTarget();
        }
        call.returnInt(hasTarget ? 1 : 0);
    });
    answer(natives::IS_WAYPOINT_ACTIVE.hash, [&world](host::NativeCall& call) {
        call.returnInt(world.input().waypoint().has_value() ? 1 : 0);
    });
    answer(natives::GET_FIRST_BLIP_INFO_ID.hash, [&world](host::NativeCall& call) {
        // Any sprite but the waypoint's answers handle 0.
        call.returnHandle(call.intArg(0) == waypointSprite ? world.input().waypointBlip() : 0);
    });
    answer(natives::GET_BLIP_COORDS.hash, [&world](host::NativeCall& call) {
        const PlayerInput& input = world.input();
        // With no waypoint, or a blip that is not the waypoint's, no vector is returned at all.
        if (input.waypoint() && call.handleArg(0) == input.waypointBlip()) {
            call.returnVector(toVector3(*input.waypoint()));
        }
    });
}

} // namespace world
