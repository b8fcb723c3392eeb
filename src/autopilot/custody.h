#pragma once
// The autopilot's custody of one aircraft: the aircraft, its pilot, the runway
// it is sent to and its landing: the mode it flies and that mode's own state,
// which says how far the landing has come. All are held or none: only begin,
// advance and release change them, so nothing between two native calls, nor
// the soak looking in between frames, can see half a landing.

#include "airstrips/airstrip.h"
#include "autopilot/landing_mode.h"
#include "autopilot/landing_phase.h"
#include "game/types.h"

#include <cstdint>
#include <variant>

namespace autopilot {

class Custody {
  public:
    // Takes `vehicle` flown by `pilot` toward `airstrip`, at the landing's
    // start: the default landing's approach unless told another state. A zero
    // handle holds nothing: a landing nobody flies, or of nothing, could never end.
    void begin(Vehicle vehicle, Ped pilot, airstrips::Airstrip& airstrip,
               LandingState landing = StandardLanding{});
    // Moves the default landing under way on to `phase`; while no default
    // landing is held, or asked for Idle, it does nothing (release ends a landing).
    void advance(LandingPhase phase);
    // Gives up custody, and the landing's state with it, without touching the
    // aircraft or its pilot.
    void release();

    bool holds() const { return !std::holds_alternative<std::monostate>(landing_); }
    Vehicle vehicle() const { return vehicle_; }
    Ped pilot() const { return pilot_; }
    // Points into the airstrip catalogue, which owns the record; null when idle.
    airstrips::Airstrip* airstrip() const { return airstrip_; }
    // The mode of the landing held; meaningless while nothing is.
    LandingMode mode() const { return static_cast<LandingMode>(landing_.index() - 1); }
    // The default landing's phase; Idle while no default landing is held.
    LandingPhase phase() const;
    // The held landing's own state when it is of the mode `State` belongs to, else null.
    template <class State> State* state() { return std::get_if<State>(&landing_); }
    template <class State> const State* state() const { return std::get_if<State>(&landing_); }

    // The tick of the phase monitor's last run, which holds it to one run per
    // 10 ms. It outlives a custody: a new landing waits as the last one would.
    std::uint64_t lastMonitorTick() const { return lastMonitorTick_; }
    void stampMonitorRun(std::uint64_t tick) { lastMonitorTick_ = tick; }

  private:
    Vehicle vehicle_ = 0;
    Ped pilot_ = 0;
    airstrips::Airstrip* airstrip_ = nullptr;
    LandingState landing_;
    std::uint64_t lastMonitorTick_ = 0;
};

// The autopilot holds one aircraft at a time. Only the landing start, the
// landing's own frames and the cancelling of a landing change it.
extern constinit Custody custody;

} // namespace autopilot
