/*
 * Takes over the vehicle the player free-aims at and sends it to the player. The target is found
 * first, either the entity aimed at or the vehicle of a ped aimed at. It is then given a driver:
 * its own driver, or a clone of the player placed in the driver seat. Last, the vehicle's class
 * picks the task: a plane lands at the closest airstrip, a helicopter lands beside the player, and
 * any other vehicle drives to the player.
 */
#include "commands/take_over_target.h"

#include "autopilot/landing_start.h"
#include "base/log.h"
#include "commands/seat.h"
#include "game/messages.h"
#include "game/natives.h"
#include "vehicles/drive_to_coord.h"
#include "vehicles/vehicle_class.h"

namespace commands {
namespace {

constexpr int heliLandMission = 20;
constexpr float heliSpeed = 30.0f;
constexpr float heliLandingRadius = 50.0f;
constexpr int heliMissionFlags = 32;
constexpr float carSpeed = 15.0f;

// 0 when the player aims at nothing or at a ped on foot; otherwise the entity
// aimed at, or the vehicle of the ped aimed at.
Entity aimedAtEntity() {
    // The native only writes the entity when it finds one, so the starting 0 stands for no target.
    Entity aimTarget = 0;
    natives::GET_ENTITY_PLAYER_IS_FREE_AIMING_AT(natives::PLAYER_ID(), &aimTarget);
    logFormatted("aimed at the entity %u", aimTarget);
    if (aimTarget != 0 && natives::IS_ENTITY_A_PED(aimTarget) == natives::TRUE) {
        // A ped on foot gives 0 here, which the caller treats as no target.
        aimTarget = natives::GET_VEHICLE_PED_IS_IN(aimTarget, natives::FALSE);
        logFormatted("aimed at the ped vehicle %u", aimTarget);
    }
    return aimTarget;
}

Ped commandeerDriver(Ped playerPed, Vehicle target) {
    Ped driver = natives::GET_PED_IN_VEHICLE_SEAT(target, driverSeat, natives::FALSE);
    logFormatted("aimed at the driver %u", driver);
    // An empty driver seat gets a clone of the player. Because the clone then fills the seat,
    // later polls on the same vehicle reuse it.
    if (driver == 0) {
        logRecord("clone the ped");
        driver = natives::CLONE_PED(playerPed, 0.0f, natives::FALSE, natives::TRUE);
        logRecord("set ped into vehicle");
        natives::SET_PED_INTO_VEHICLE(driver, target, driverSeat);
    }
    logRecord("set block events");
    // Blocking is set both on the ped and as a task.
    natives::SET_BLOCKING_OF_NON_TEMPORARY_EVENTS(driver, natives::TRUE);
    natives::TASK_SET_BLOCKING_OF_NON_TEMPORARY_EVENTS(driver, natives::TRUE);
    return driver;
}

void landHelicopterNextTo(Ped pilot, Vehicle helicopter, const Vector3& playerPosition) {
    const Vector3 pilotPosition = natives::GET_ENTITY_COORDS(pilot, natives::FALSE);
    // The heading points along the line from the player to the pilot's current position.
    const float heading = natives::GET_HEADING_FROM_VECTOR_2D(pilotPosition.x - playerPosition.x,
                                                              pilotPosition.y - playerPosition.y);
    natives::TASK_HELI_MISSION(pilot, helicopter, 0, 0, playerPosition.x, playerPosition.y,
                               playerPosition.z, heliLandMission, heliSpeed, heliLandingRadius,
                               heading, 0, 0, 0.0f, heliMissionFlags);
    natives::SET_PED_KEEP_TASK(pilot, natives::TRUE);
    showHelpMessage("Target landing next to you");
}

void driveTo(Ped driver, Vehicle vehicle, Hash model, const Vector3& playerPosition) {
    logRecord("task drive to player");
    vehicles::driveToCoord(driver, vehicle, playerPosition.x, playerPosition.y, playerPosition.z,
                           carSpeed, model, vehicles::errandDrivingStyle);
    natives::SET_PED_KEEP_TASK(driver, natives::TRUE);
    showHelpMessage("Target driving to you");
}

} // namespace

// Runs only while the player free-aims. Any vehicle that passes the checks gets a driver before
// its class is looked at.
void takeOverTarget(Ped playerPed, const Vector3& playerPosition, autopilot::LandingMode landing) {
    if (natives::IS_PLAYER_FREE_AIMING(natives::PLAYER_ID()) == natives::FALSE) {
        return;
    }
    const Entity aimTarget = aimedAtEntity();
    // This also covers a ped aimed at who is on foot, since that resolves to 0.
    if (aimTarget == 0) {
        return;
    }
    // Lamp posts and crates can be aimed at too; seating clones into them
    // would only leave a new ped in the world on every poll.
    if (natives::IS_ENTITY_A_VEHICLE(aimTarget) != natives::TRUE) {
        logRecord("aimed at no vehicle");
        return;
    }
    const Hash targetModel = natives::GET_ENTITY_MODEL(aimTarget);
    logFormatted("aimed at the vehicle %u", aimTarget);
    const Ped targetDriver = commandeerDriver(playerPed, aimTarget);
    switch (vehicles::vehicleClassOf(targetModel)) {
    case vehicles::VehicleClass::Plane:
        logRecord("task the plane to land");
        autopilot::startLanding(targetDriver, aimTarget, landing);
        showHelpMessage("Target landing at closest airstrip");
        break;
    case vehicles::VehicleClass::Helicopter:
        landHelicopterNextTo(targetDriver, aimTarget, playerPosition);
        break;
    case vehicles::VehicleClass::Other:
        driveTo(targetDriver, aimTarget, targetModel, playerPosition);
        break;
    }
}

} // namespace commands
