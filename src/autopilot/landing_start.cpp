#include "autopilot/landing_start.h"

#include "airstrips/closest_airstrip.h"
#include "autopilot/custody.h"
#include "autopilot/landing_mode.h"
#include "autopilot/release_landing_vehicle.h"
#include "game/natives.h"

namespace autopilot {
namespace {

float modelWidth(Hash model) {
    Vector3 minimum;
    Vector3 maximum;
    natives::GET_MODEL_DIMENSIONS(model, &minimum, &maximum);
    return maximum.x - minimum.x;
}

} // namespace

void startLanding(Ped pilot, Vehicle vehicle, LandingMode mode) {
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
    custody.begin(vehicle, pilot, airstrip, freshLandingState(mode));
    startModeLanding(model);
}

} // namespace autopilot
