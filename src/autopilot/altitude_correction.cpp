#include "autopilot/altitude_correction.h"

#include "autopilot/entity_rotation.h"
#include "base/log.h"
#include "game/natives.h"

namespace autopilot {
namespace {

// 1 is an impulse, a step change of velocity per call (docs/natives.md,
// APPLY_FORCE_TO_ENTITY_CENTER_OF_MASS).
constexpr int forceType = 1;
// The push grows with the excess up to 2.05 times the tolerance and no further.
constexpr float strongestPush = -1.05f;
constexpr int levellingRotationFlag = 1;

} // namespace

void correctAltitude(Vehicle aircraft, float referenceHeight, float currentHeight,
                     float heightTolerance, bool stabilise) {
    const float excess = currentHeight - referenceHeight;
    if (excess > heightTolerance) {
        float push = 1.0f - excess / heightTolerance;
        if (push < strongestPush) {
            push = strongestPush;
        }
        natives::APPLY_FORCE_TO_ENTITY_CENTER_OF_MASS(aircraft, forceType, 0.0f, 0.0f, push,
                                                      natives::FALSE, natives::TRUE, natives::TRUE,
                                                      natives::FALSE);
        logRecord("apply force altuitude correction");
    }
    if (stabilise) {
        const float yaw = natives::GET_ENTITY_HEADING(aircraft);
        setEntityRotation(aircraft, 0.0f, 0.0f, yaw, levellingRotationFlag);
        logRecord("stabilizing rotation");
    }
}

} // namespace autopilot
