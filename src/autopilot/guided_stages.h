#pragma once
// Where the guided landing goes next, decided from the situation alone: every
// stage change of the landing is made here, and each is one log record with
// the figures it was made from.

#include "autopilot/guided_flight.h"

namespace autopilot {

// The final is at least this long, metres from the aiming point.
inline constexpr float shortestFinal = 2500.0f;

// What a stage change is decided from, measured before the frame flies. A
// stage reads only the figures its own changes need.
struct StageSituation {
    GuidedStage stage = GuidedStage::idle;
    // In the air: metres above the profile; metres the way left, and the
    // final left, can lose beyond the glide path; off the centre line, in
    // metres and degrees; metres to the aiming point and past the threshold;
    // the wheels' height and the height the flare starts at, metres.
    float excessMetres = 0.0f;
    float spareDescentMetres = 0.0f;
    float finalSpareMetres = 0.0f;
    float offsetMetres = 0.0f;
    float headingErrorDegrees = 0.0f;
    float toAimMetres = 0.0f;
    float alongMetres = 0.0f;
    float wheelsMetres = 0.0f;
    float flareHeightMetres = 0.0f;
    bool gearReady = false;
    // The vertical speed read and the one last flown, m/s up; the speed,
    // m/s (flown on the roll, read at the halt); metres left to the stop.
    float climbRead = 0.0f;
    float climbFlown = 0.0f;
    float speed = 0.0f;
    float stopLeftMetres = 0.0f;
};

// The final would be joined now, but for the gear.
bool finalJoinable(const StageSituation& situation);
GuidedStage nextStage(const StageSituation& situation);
// The stage's name in the log.
const char* stageName(GuidedStage stage);

} // namespace autopilot
