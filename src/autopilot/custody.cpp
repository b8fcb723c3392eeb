/*
 * Implements the single global custody: begin, advance and release are its only writers, and phase
 * reads back the default landing's phase, or Idle.
 */
#include "autopilot/custody.h"

namespace autopilot {

constinit Custody custody;

void Custody::begin(Vehicle vehicle, Ped pilot, airstrips::Airstrip& airstrip,
                    LandingState landing) {
    // A rejected begin still releases, so any landing held before is dropped rather than left in
    // place.
    if (vehicle == 0 || pilot == 0 || std::holds_alternative<std::monostate>(landing)) {
        release();
        return;
    }
    vehicle_ = vehicle;
    pilot_ = pilot;
    airstrip_ = &airstrip;
    landing_ = landing;
}

void Custody::advance(LandingPhase phase) {
    StandardLanding* standard = state<StandardLanding>();
    if (standard != nullptr && phase != LandingPhase::Idle) {
        standard->phase = phase;
    }
}

void Custody::release() {
    vehicle_ = 0;
    pilot_ = 0;
    airstrip_ = nullptr;
    landing_ = std::monostate{};
}

LandingPhase Custody::phase() const {
    const StandardLanding* standard = state<StandardLanding>();
    return standard != nullptr ? standard->phase : LandingPhase::Idle;
}

} // namespace autopilot
