/*
 * Holds retractable gear as a position from 0 (up) to 1 (down) plus a direction of travel. command
 * sets the direction or jumps the position, advance moves the position, and state reads both back
 * as the game's numbers.
 */
#include "host/world/landing_gear.h"

#include <algorithm>

namespace world {

LandingGear::State LandingGear::state() const {
    // Gear that cannot move reports itself down.
    if (kind != GearKind::Retractable) {
        return Deployed;
    }
    // Broken outranks both position and direction.
    if (broken) {
        return Broken;
    }
    if (lowering) {
        return extended >= 1.0 ? Deployed : Deploying;
    }
    return extended <= 0.0 ? Retracted : Retracting;
}

void LandingGear::command(int command) {
    if (kind != GearKind::Retractable || broken) {
        return;
    }
    switch (command) {
    case Deploy:
        lowering = true;
        break;
    case Retract:
        lowering = false;
        break;
    case DeployInstantly:
        lowering = true;
        extended = 1.0;
        break;
    case RetractInstantly:
        lowering = false;
        extended = 0.0;
        break;
    case Break:
        broken = true;
        break;
    default:
        break;
    }
}

void LandingGear::advance(double seconds, double travelSeconds) {
    // E.g. a 0.5 s frame with 2 s travel moves the gear 0.25; the clamp keeps the position within
    // 0..1.
    const double step = seconds / travelSeconds;
    extended = std::clamp(extended + (lowering ? step : -step), 0.0, 1.0);
}

} // namespace world
