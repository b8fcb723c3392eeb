/*
 * Sends the chosen driver and vehicle to the map waypoint with the same errand driving style and
 * speed for every vehicle class. Only the feed text tells cars apart from aircraft.
 */
#include "commands/travel_to_waypoint.h"

#include "base/log.h"
#include "game/messages.h"
#include "game/natives.h"
#include "vehicles/drive_to_coord.h"
#include "vehicles/vehicle_class.h"

namespace commands {
namespace {

constexpr int waypointBlipSprite = 8;
constexpr float waypointSpeed = 100.0f;

} // namespace

void travelToWaypoint(Ped newDriver, Vehicle vehicle, Hash vehicleModel) {
    // commandInVehicle calls this only after IS_WAYPOINT_ACTIVE reported a waypoint, so the first
    // blip of this sprite is taken as that waypoint.
    const Blip waypoint = natives::GET_FIRST_BLIP_INFO_ID(waypointBlipSprite);
    const Vector3 destination = natives::GET_BLIP_COORDS(waypoint);
    logFormatted("drive to waypoint { %5.3f, %5.3f, %5.3f }", destination.x, destination.y,
                 destination.z);
    // The blip's own height is used as the target, for aircraft as well.
    vehicles::driveToCoord(newDriver, vehicle, destination.x, destination.y, destination.z,
                           waypointSpeed, vehicleModel, vehicles::errandDrivingStyle);
    natives::SET_PED_KEEP_TASK(newDriver, natives::TRUE);
    showFeedNotification(vehicles::isAircraft(vehicles::vehicleClassOf(vehicleModel))
                             ? "Flying to waypoint"
                             : "Driving to waypoint");
}

} // namespace commands
