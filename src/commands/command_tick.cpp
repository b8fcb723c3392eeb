#include "commands/command_tick.h"

#include "autopilot/landing_cancel.h"
#include "autopilot/landing_mode.h"
#include "autopilot/landing_start.h"
#include "base/log.h"
#include "commands/change_seat.h"
#include "commands/take_over_target.h"
#include "commands/travel_to_waypoint.h"
#include "game/messages.h"
#include "game/natives.h"
#include "game/script_clock.h"
#include "vehicles/vehicle_class.h"

#if defined(VOLMIRA_RECORDER)
#include "trials/trial_start.h"
#endif
#include <cstdint>

namespace commands {
namespace {

constexpr int inputGroup = 0;
constexpr std::uint64_t pollIntervalMs = 100;

// 0 at load, so the first tick polls at once: the system tick is far beyond 100 ms.
std::uint64_t lastControlPollTick = 0;

// Also the repeat rate of a held key. The poll time is renewed whether or not
// the key is down, so a press shorter than the interval can go unseen.
bool pollControlKey(int controlKey) {
    if (lastControlPollTick + pollIntervalMs >= game::now()) {
        return false;
    }
    lastControlPollTick = game::now();
    return natives::IS_CONTROL_JUST_PRESSED(inputGroup, controlKey) == natives::TRUE ||
           natives::IS_CONTROL_PRESSED(inputGroup, controlKey) == natives::TRUE;
}

// The player flies the aircraft being landed now, and the autopilot must stop
// pushing and turning it. True when it held `playerVehicle`.
bool takeControlsBack(Vehicle playerVehicle) {
    if (!autopilot::cancelLanding(playerVehicle)) {
        return false;
    }
    showFeedNotification("Landing cancelled");
    logRecord("landing cancelled");
    return true;
}

void commandInVehicle(Ped playerPed, Vehicle playerVehicle, Hash vehicleModel,
                      autopilot::LandingMode landing) {
    const std::optional<SeatChange> change = changeSeat(playerPed, playerVehicle, vehicleModel);
    if (!change) {
        return;
    }
    if (change->currentSeat != driverSeat) {
        if (change->tookDriverSeat) {
            takeControlsBack(playerVehicle);
        }
        return;
    }
    if (natives::IS_WAYPOINT_ACTIVE() != natives::FALSE) {
        travelToWaypoint(change->newDriver, playerVehicle, vehicleModel);
    } else if (vehicles::vehicleClassOf(vehicleModel) == vehicles::VehicleClass::Plane) {
        // With no other seat the player never left the controls: landing the
        // plane the autopilot holds again would keep it from them for good.
        if (change->newDriver == playerPed && takeControlsBack(playerVehicle)) {
            return;
        }
        showFeedNotification("Landing at closest airstrip");
        autopilot::startLanding(change->newDriver, playerVehicle, landing);
    }
}

} // namespace

void commandTick(int controlKey, autopilot::LandingMode landing) {
    const Ped playerPed = natives::PLAYER_PED_ID();
    const Vehicle playerVehicle = natives::GET_VEHICLE_PED_IS_IN(playerPed, natives::FALSE);
    const Hash vehicleModel = natives::GET_ENTITY_MODEL(playerVehicle);
    const Vector3 playerPosition = natives::GET_ENTITY_COORDS(playerPed, natives::FALSE);
    if (pollControlKey(controlKey)) {
        if (playerVehicle != 0) {
            commandInVehicle(playerPed, playerVehicle, vehicleModel, landing);
        } else {
#if defined(VOLMIRA_RECORDER)
            if (trials::startConfiguredTrial(playerPed)) {
                autopilot::flyLandingFrame();
                return;
            }
#endif
            takeOverTarget(playerPed, playerPosition, landing);
        }
    }
    autopilot::flyLandingFrame();
}

} // namespace commands
