#pragma once
// Answers the two natives of plane geometry as the game does, so that runway
// geometry and distance tests work on real numbers.

#include "game/natives.h"
#include "host/stand_in.h"

#include <cmath>
#include <numbers>

namespace testing_support {

inline float squaredDistance(float x1, float y1, float z1, float x2, float y2, float z2) {
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    const float dz = z1 - z2;
    return dx * dx + dy * dy + dz * dz;
}

// Degrees counter-clockwise from north (+y), 0 to 360, as the game gives headings.
inline float headingOf(float dx, float dy) {
    const float heading = std::atan2(-dx, dy) * 180.0f / std::numbers::pi_v<float>;
    return heading < 0.0f ? heading + 360.0f : heading;
}

inline void answerGroundNatives() {
    host::setNativeHandler(natives::VDIST2.hash, [](host::NativeCall& call) {
        call.returnFloat(squaredDistance(call.floatArg(0), call.floatArg(1), call.floatArg(2),
                                         call.floatArg(3), call.floatArg(4), call.floatArg(5)));
    });
    host::setNativeHandler(natives::GET_HEADING_FROM_VECTOR_2D.hash, [](host::NativeCall& call) {
        call.returnFloat(headingOf(call.floatArg(0), call.floatArg(1)));
    });
}

} // namespace testing_support
