#include "autopilot/landing_cancel.h"

#include "autopilot/autopilot_state.h"

bool cancelLanding(Vehicle vehicle) {
    if (vehicle == 0 || vehicle != landingVehicle) {
        return false;
    }
    resetToIdle();
    return true;
}
