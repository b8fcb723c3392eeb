#include "autopilot/landing_gear.h"

#include "autopilot/autopilot_state.h"
#include "game/natives.h"
#include "game/script_clock.h"

namespace {

constexpr int gearDown = 0;
constexpr int maximumGearPolls = 40;
constexpr HookMilliseconds gearPollWaitMs = 5;

} // namespace

void lowerLandingGear() {
    if (natives::NATIVE_E43701C36CAFF1A4(landingVehicle) != natives::TRUE) {
        return;
    }
    natives::CONTROL_LANDING_GEAR(landingVehicle, gearDown);
    // A gear that never reports down must not hold the landing up for long.
    for (int poll = 1;
         natives::GET_LANDING_GEAR_STATE(landingVehicle) != gearDown && poll < maximumGearPolls;
         ++poll) {
        game::wait(gearPollWaitMs);
    }
}
