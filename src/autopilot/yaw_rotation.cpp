#include "autopilot/yaw_rotation.h"

#include "autopilot/entity_rotation.h"
#include "base/log.h"
#include "game/natives.h"
#include "game/script_clock.h"

#include <cmath>

namespace autopilot {
namespace {

constexpr float halfTurn = 180.0f;
constexpr float fullTurn = 360.0f;
// The tolerance also sets the fineness of the turn: ten steps per degree of it.
constexpr float stepsPerToleranceDegree = 10.0f;
constexpr HookMilliseconds stepWaitMs = 10;
constexpr int turnRotationFlag = 0;

} // namespace

void rotateYawStepwise(Vehicle aircraft, float headingDifference, float headingTolerance) {
    float delta = headingDifference;
    if (std::fabs(delta) > halfTurn) {
        delta = delta > 0.0f ? delta - fullTurn : delta + fullTurn;
    }
    if (!(std::fabs(delta) > headingTolerance)) {
        return;
    }
    const float steps = headingTolerance * stepsPerToleranceDegree;
    const float step = delta / steps;
    // Read once: every step puts back the speed the turn began with.
    const float speed = natives::GET_ENTITY_SPEED(aircraft);
    const Vector3 rotation = natives::GET_ENTITY_ROTATION(aircraft, rotationOrder);
    float yaw = rotation.z;
    logFormatted("rotation { %5.3f, %5.3f, %5.3f } step %5.3f delta %5.3f", rotation.x, rotation.y,
                 rotation.z, step, delta);
    for (int i = 0; static_cast<float>(i) < steps; ++i) {
        yaw += step;
        setEntityRotation(aircraft, rotation.x, rotation.y, yaw, turnRotationFlag);
        natives::SET_VEHICLE_FORWARD_SPEED(aircraft, speed);
        game::wait(stepWaitMs);
        logFormatted("rotation { %5.3f, %5.3f, %5.3f }", rotation.x, rotation.y, yaw);
    }
}

} // namespace autopilot
