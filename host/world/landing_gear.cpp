#include "host/world/landing_gear.h"

#include <algorithm>

namespace world {

LandingGear::State LandingGear::state() const {
    if (lowering) {
        return extended >= 1.0 ? Down : Deploying;
    }
    return extended <= 0.0 ? Up : Retracting;
}

void LandingGear::setDown(bool down) {
    lowering = down;
    extended = down ? 1.0 : 0.0;
}

void LandingGear::advance(double seconds) {
    const double step = seconds / travelSeconds;
    extended = std::clamp(extended + (lowering ? step : -step), 0.0, 1.0);
}

} // namespace world
