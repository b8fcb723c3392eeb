#include "autopilot/landing_start.h"

#include "airstrips/closest_airstrip.h"
#include "autopilot/custody.h"
#include "autopilot/guided_landing.h"
#include "autopilot/release_landing_vehicle.h"
#include "base/landing_choice.h"
#include "game/natives.h"
#include "vehicles/drive_to_coord.h"

namespace autopilot {
namespace {

// The first leg flies at a fixed height, whatever the runway's own.
constexpr float approachLegHeight = 100.0f;
constexpr float approachLegSpeed = 100.0f;
constexpr int approachLegDrivingStyle = 0x1000000;

float modelWidth(Hash model) {
    Vector3 minimum;
    Vector3 maximum;
    natives::GET_MODEL_DIMENSIONS(model, &minimum, &maximum);
    return maximum.x - minimum.x;
}

} // namespace

void startLanding(Ped pilot, Vehicle vehicle) {
    // The game answers 0 for a clone it could not make. A landing nobody flies
    // could never end, so none starts, and an aircraft already held stays held.
    if (pilot == 0) {
        return;
    }
    // The autopilot holds one aircraft: a landing for another one ends the old
    // custody by removing that aircraft. The same aircraft simply starts over.
    if (custody.holds() && custody.vehicle() != vehicle) {
        releaseLandingVehicle();
    }
    const Hash model = natives::GET_ENTITY_MODEL(vehicle);
    const float width = modelWidth(model);
    // The player's position, not the aircraft's: a plane taken over from the
    // ground comes to the runway nearest the player.
    const Vector3 searchPosition =
        natives::GET_ENTITY_COORDS(natives::PLAYER_PED_ID(), natives::FALSE);
    airstrips::Airstrip& airstrip = *airstrips::findClosestAirstrip(searchPosition, width);
    custody.begin(vehicle, pilot, airstrip);
    if (chosenLanding == Landing::guided) {
        startGuidedLanding(model);
        return;
    }
    const Vector3 approachPoint = airstrip.getApproachPoint();
    vehicles::driveToCoord(pilot, vehicle, approachPoint.x, approachPoint.y, approachLegHeight,
                           approachLegSpeed, model, approachLegDrivingStyle);
    natives::SET_PED_KEEP_TASK(pilot, natives::TRUE);
}

} // namespace autopilot
