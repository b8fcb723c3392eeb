/*
 * Defines the one global landing custody, starting idle; resetToIdle clears vehicle, pilot,
 * airstrip and phase together but leaves lastMonitorTick as it was.
 */
#include "autopilot/autopilot_state.h"

Vehicle landingVehicle = 0;
Ped landingPilot = 0;
Airstrip* targetAirstrip = nullptr;
LandingPhase landingPhase = LandingPhase::Idle;
std::uint64_t lastMonitorTick = 0;

void resetToIdle() {
    landingVehicle = 0;
    landingPilot = 0;
    targetAirstrip = nullptr;
    landingPhase = LandingPhase::Idle;
}
