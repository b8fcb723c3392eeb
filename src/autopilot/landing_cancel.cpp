/*
 * Ends the autopilot's custody when the player retakes the held aircraft.
 */
#include "autopilot/landing_cancel.h"

#include "autopilot/custody.h"

namespace autopilot {

bool cancelLanding(Vehicle vehicle) {
    // Another vehicle, or nothing held, leaves custody as it is.
    if (!custody.holds() || vehicle != custody.vehicle()) {
        return false;
    }
    custody.release();
    return true;
}

} // namespace autopilot
