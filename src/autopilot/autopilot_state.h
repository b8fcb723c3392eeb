#pragma once
// The autopilot's custody of one aircraft. Only the landing start, the phase
// monitor and the cancelling of a landing write these; all four are cleared
// together.

#include "airstrips/airstrip.h"
#include "autopilot/landing_phase.h"
#include "game/types.h"

#include <cstdint>

extern Vehicle landingVehicle;
extern Ped landingPilot;
// Points into the airstrip catalogue, which owns the record.
extern Airstrip* targetAirstrip;
extern LandingPhase landingPhase;
// The tick of the monitor's last run; holds the monitor to one run per 10 ms.
extern std::uint64_t lastMonitorTick;

// Gives up custody without touching the aircraft or its pilot.
void resetToIdle();
