#pragma once

#include <cstdint>

namespace autopilot {

// Where a landing stands. The machine only moves forward, Approach to Taxi, one
// step at a time; the values are fixed and no other is ever assigned.
enum class LandingPhase : std::int32_t {
    Idle = 0,
    Approach = 3,
    FinalApproach = 4,
    Landing = 5,
    TouchDown = 6,
    Taxi = 7,
};

} // namespace autopilot
