#include "autopilot/landing_gear.h"

#include "game/natives.h"
#include "game/script_clock.h"

namespace autopilot {
namespace {

constexpr int gearDown = 0;
constexpr int maximumGearPolls = 40;
constexpr HookMilliseconds gearPollWaitMs = 5;

} // namespace

void lowerLandingGear(Vehicle aircraft) {
    if (natives::NATIVE_E43701C36CAFF1A4(aircraft) != natives::TRUE) {
        return;
    }
    natives::CONTROL_LANDING_GEAR(aircraft, gearDown);
    // A gear that never reports down must not hold the landing up for long.
    for (int poll = 1;
         natives::GET_LANDING_GEAR_STATE(aircraft) != gearDown && poll < maximumGearPolls; ++poll) {
        game::wait(gearPollWaitMs);
    }
}

} // namespace autopilot
