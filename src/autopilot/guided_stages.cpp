#include "autopilot/guided_stages.h"

namespace autopilot {
namespace {

using Stage = GuidedStage;

// The final: joined this close to the centre line and its heading, left again
// this far off them.
constexpr float joinOffset = 30.0f;
constexpr float joinHeadingError = 10.0f;
constexpr float abandonOffset = 80.0f;
constexpr float abandonHeadingError = 30.0f;
// Higher over the profile than a steep final can lose, by more than the
// margin: round again.
constexpr float goAroundMargin = 15.0f;
// Too high for the way left: circle down until within this of the profile.
constexpr float orbitMargin = 40.0f;
constexpr float flareNotBefore = -300.0f;
constexpr float onTheGround = 0.5f;
constexpr float groundHoldsShare = 0.2f;
constexpr float haltBelowSpeed = 2.0f;
constexpr float haltWithin = 3.0f;
constexpr float restSpeed = 0.5f;

} // namespace

bool finalJoinable(const StageSituation& s) {
    return s.offsetMetres < joinOffset && s.headingErrorDegrees < joinHeadingError &&
           s.toAimMetres > shortestFinal * 0.5f;
}

GuidedStage nextStage(const StageSituation& s) {
    switch (s.stage) {
    case Stage::approach:
        if (s.excessMetres > s.spareDescentMetres + orbitMargin) {
            return Stage::orbit;
        }
        return finalJoinable(s) && s.gearReady ? Stage::final : Stage::approach;
    case Stage::orbit:
        return s.excessMetres < s.spareDescentMetres + orbitMargin / 2.0f ? Stage::approach
                                                                          : Stage::orbit;
    case Stage::final:
        // Off the line, or too high to make the runway even steeply: round again.
        if (s.offsetMetres > abandonOffset || s.headingErrorDegrees > abandonHeadingError ||
            s.excessMetres > s.finalSpareMetres + goAroundMargin) {
            return Stage::approach;
        }
        return s.wheelsMetres <= s.flareHeightMetres && s.alongMetres > flareNotBefore
                   ? Stage::flare
                   : Stage::final;
    case Stage::flare:
        // On the ground when the ground, not the sink flown, holds the plane up.
        return s.wheelsMetres < onTheGround && s.climbRead > s.climbFlown * groundHoldsShare
                   ? Stage::rollout
                   : Stage::flare;
    case Stage::rollout:
        return s.speed < haltBelowSpeed || s.stopLeftMetres < haltWithin ? Stage::halt
                                                                         : Stage::rollout;
    case Stage::halt:
        return s.speed < restSpeed ? Stage::atRest : Stage::halt;
    default:
        return s.stage;
    }
}

const char* stageName(GuidedStage stage) {
    switch (stage) {
    case Stage::idle:
        return "idle";
    case Stage::approach:
        return "approach";
    case Stage::orbit:
        return "orbit";
    case Stage::final:
        return "final";
    case Stage::flare:
        return "flare";
    case Stage::rollout:
        return "rollout";
    case Stage::halt:
        return "halt";
    case Stage::atRest:
        return "at rest";
    }
    return "idle";
}

} // namespace autopilot
