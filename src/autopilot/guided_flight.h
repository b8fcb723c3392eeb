#pragma once
// The guided landing's own state, which custody holds while the landing is
// under way: the aircraft, its pilot and the runway are custody's; this is
// where the flight stands and what it has worked out and measured so far.

#include "autopilot/guided_guidance.h"

#include <cstdint>

namespace autopilot {

// Where a guided landing stands: idle only between custody taking the
// aircraft and the landing's start.
enum class GuidedStage : int { idle, approach, orbit, final, flare, rollout, halt, atRest };

// Points ahead along the course at which the ground is probed, one a frame.
inline constexpr int guidedProbeCount = 6;

struct GuidedFlight {
    GuidedStage stage = GuidedStage::idle;
    guided::RunwayFrame runway;
    float aim = 0.0f;       // metres past the threshold
    float aimHeight = 0.0f; // the runway's surface at the aiming point
    bool aimHeightRead = false;
    float wheelsBelowOrigin = 0.0f;
    float approachSpeed = 0.0f;
    float course = 0.0f;
    // The course's direction on the ground, kept with it: read every frame.
    float courseX = 0.0f;
    float courseY = 1.0f;
    float bank = 0.0f;
    // The bank's tangent, kept with it: a held bank turns every frame.
    float bankSlope = 0.0f;
    float pitch = 0.0f;
    float speed = 0.0f;
    float verticalSpeed = 0.0f;
    // What was written last frame, and how the game's own dynamics moved it.
    bool written = false;
    float writtenSpeed = 0.0f;
    float writtenVertical = 0.0f;
    float speedBias = 0.0f;
    float verticalBias = 0.0f;
    // The model's top speed, which no write exceeds by more than half, and
    // how long the velocity has not followed the writes.
    float topSpeed = 0.0f;
    float unfollowedSeconds = 0.0f;
    bool gearConfirmed = false;
    // Polls of gear that has not reported down while the final waited on it;
    // past their bound, or gear the game reports broken, the final goes on.
    int gearPolls = 0;
    bool gearGivenUp = false;
    // Turning onto the centre line, once there was room for it.
    bool joining = false;
    float probed[guidedProbeCount] = {};
    int nextProbe = 0;
    float stopAlong = 0.0f;
    // Metres to the aiming point when last on the roll, for the halt's record.
    float toAimOnGround = 0.0f;
    float braking = 0.0f;
    std::uint64_t lastHalt = 0;
};

} // namespace autopilot
