#pragma once
// The autopilot's custody of one aircraft: the aircraft, its pilot, the runway
// it is sent to and how far its landing has come. All four are held or none:
// only begin, advance and release change them, so nothing between two native
// calls, nor the soak looking in between frames, can see half a landing.

#include "airstrips/airstrip.h"
#include "autopilot/landing_phase.h"
#include "game/types.h"

#include <cstdint>

namespace autopilot {

class Custody {
  public:
    // Takes `vehicle` flown by `pilot` toward `airstrip`, at the approach. A
    // zero handle holds nothing: a landing nobody flies, or of nothing, could
    // never end.
    void begin(Vehicle vehicle, Ped pilot, airstrips::Airstrip& airstrip);
    // Moves the landing under way on to `phase`; while nothing is held, or
    // asked for Idle, it does nothing (release ends a landing).
    void advance(LandingPhase phase);
    // Gives up custody without touching the aircraft or its pilot.
    void release();

    bool holds() const { return phase_ != LandingPhase::Idle; }
    Vehicle vehicle() const { return vehicle_; }
    Ped pilot() const { return pilot_; }
    // Points into the airstrip catalogue, which owns the record; null when idle.
    airstrips::Airstrip* airstrip() const { return airstrip_; }
    LandingPhase phase() const { return phase_; }
    // All four set or none: what the operations above keep.
    bool whole() const;

    // The tick of the phase monitor's last run, which holds it to one run per
    // 10 ms. It outlives a custody: a new landing waits as the last one would.
    std::uint64_t lastMonitorTick() const { return lastMonitorTick_; }
    void stampMonitorRun(std::uint64_t tick) { lastMonitorTick_ = tick; }

  private:
    Vehicle vehicle_ = 0;
    Ped pilot_ = 0;
    airstrips::Airstrip* airstrip_ = nullptr;
    LandingPhase phase_ = LandingPhase::Idle;
    std::uint64_t lastMonitorTick_ = 0;
};

// The autopilot holds one aircraft at a time. Only the landing start, the phase
// monitor and the cancelling of a landing change it.
extern constinit Custody custody;

} // namespace autopilot
