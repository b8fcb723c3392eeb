#include "autopilot/release_landing_vehicle.h"

#include "autopilot/custody.h"
#include "game/natives.h"

namespace autopilot {

void releaseLandingVehicle() {
    Vehicle vehicle = custody.vehicle();
    // The game deletes only mission entities, and clears the handle it is given.
    natives::SET_ENTITY_AS_MISSION_ENTITY(vehicle, natives::TRUE, natives::TRUE);
    natives::DELETE_ENTITY(&vehicle);
    custody.release();
}

} // namespace autopilot
