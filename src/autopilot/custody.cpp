#include "autopilot/custody.h"

namespace autopilot {

constinit Custody custody;

void Custody::begin(Vehicle vehicle, Ped pilot, airstrips::Airstrip& airstrip) {
    if (vehicle == 0 || pilot == 0) {
        release();
        return;
    }
    vehicle_ = vehicle;
    pilot_ = pilot;
    airstrip_ = &airstrip;
    phase_ = LandingPhase::Approach;
}

void Custody::advance(LandingPhase phase) {
    if (holds() && phase != LandingPhase::Idle) {
        phase_ = phase;
    }
}

void Custody::release() {
    vehicle_ = 0;
    pilot_ = 0;
    airstrip_ = nullptr;
    phase_ = LandingPhase::Idle;
}

bool Custody::whole() const {
    const int set = (vehicle_ != 0 ? 1 : 0) + (pilot_ != 0 ? 1 : 0) +
                    (airstrip_ != nullptr ? 1 : 0) + (phase_ != LandingPhase::Idle ? 1 : 0);
    return set == 0 || set == 4;
}

} // namespace autopilot
