#include "trials/trial_readout.h"

#include "game/natives.h"
#include "game/vector3.h"
#include "trials/trial_state.h"

#include <cstdio>

namespace trials {
namespace {

constexpr int readoutSize = 96;
// Screen fractions from the top left: low on the left, clear of the minimap.
constexpr float readoutX = 0.02f;
constexpr float readoutY = 0.70f;
constexpr float readoutScale = 0.5f;
constexpr int noWrap = 0;

} // namespace

void showTrialReadout() {
    if (trialState.trial == nullptr) {
        return;
    }
    const Ped playerPed = natives::PLAYER_PED_ID();
    const Vehicle vehicle = natives::GET_VEHICLE_PED_IS_IN(playerPed, natives::FALSE);
    if (vehicle == 0) {
        return;
    }
    // The player's position, not the vehicle's: the same place for a seated
    // player, and the read the command tick makes every frame anyway.
    const Vector3 position = natives::GET_ENTITY_COORDS(playerPed, natives::FALSE);
    const float speed = natives::GET_ENTITY_SPEED(vehicle);
    const Vector3 velocity = natives::GET_ENTITY_VELOCITY(vehicle);
    // Level flight shows 0.0, not the -0.0 that negating a zero would print.
    const float sink = 0.0f - velocity.z;
    static char text[readoutSize];
    std::snprintf(text, sizeof text, "trial %i  height %.0f m  speed %.0f m/s  sink %.1f m/s",
                  trialState.trial->number,
                  static_cast<double>(position.z - trialState.trial->runwayHeight),
                  static_cast<double>(speed), static_cast<double>(sink));
    natives::SET_TEXT_SCALE(0.0f, readoutScale);
    natives::BEGIN_TEXT_COMMAND_DISPLAY_TEXT("STRING");
    natives::ADD_TEXT_COMPONENT_SUBSTRING_PLAYER_NAME(text);
    natives::END_TEXT_COMMAND_DISPLAY_TEXT(readoutX, readoutY, noWrap);
}

} // namespace trials
