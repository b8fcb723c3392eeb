#include "autopilot/release_landing_vehicle.h"

#include "autopilot/autopilot_state.h"
#include "game/natives.h"

void releaseLandingVehicle() {
    // The game deletes only mission entities, and clears the handle it is given.
    natives::SET_ENTITY_AS_MISSION_ENTITY(landingVehicle, natives::TRUE, natives::TRUE);
    natives::DELETE_ENTITY(&landingVehicle);
}
