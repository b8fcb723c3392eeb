#include "autopilot/guided_guidance.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double degreesPerRadian = 57.29577951308232;

// Slopes on both sides of each reduction's edge (22.5 and 67.5 degrees), the
// flight's own (a 3-degree glide path, a 25-degree bank), level, and the far
// ends; each also negated.
constexpr float slopes[] = {0.0f,       1.0e-6f, 0.0524078f, 0.2679492f, 0.41421350f, 0.41421360f,
                            0.4663077f, 1.0f,    2.4142130f, 2.4142140f, 30.0f,       1.0e6f};

TEST(GuidedArctangent, AgreesWithTheExactAngleToAFewUnitsInTheLastPlace) {
    for (const float slope : slopes) {
        for (const float value : {slope, -slope}) {
            const double exact = std::atan(static_cast<double>(value)) * degreesPerRadian;
            const float got = guided::atanDegrees(value);
            EXPECT_NEAR(got, exact, std::fabs(exact) * 4.0e-7 + 1.0e-30) << "slope " << value;
        }
    }
}

// The compass from a displacement: every octant, the axes and their
// neighbours, where a quadrant taken wrongly would send the plane the other way.
TEST(GuidedHeading, MatchesTheCompassInEveryOctant) {
    for (int tenth = 0; tenth < 3600; tenth += 7) {
        const double wanted = tenth / 10.0;
        const double radians = wanted / degreesPerRadian;
        // Heading 0 is north (+y), 90 west (-x).
        const float dx = static_cast<float>(-std::sin(radians) * 1000.0);
        const float dy = static_cast<float>(std::cos(radians) * 1000.0);
        const double exact = std::fmod(std::atan2(-dx, dy) * degreesPerRadian + 360.0, 360.0);
        const float got = guided::headingOf(dx, dy);
        EXPECT_GE(got, 0.0f);
        EXPECT_LT(got, 360.0f);
        // 359.99... and 0 are the same heading.
        const double apart = std::fabs(got - exact);
        EXPECT_LT(apart < 180.0 ? apart : 360.0 - apart, 1.0e-4) << "heading " << wanted;
    }
    EXPECT_EQ(guided::headingOf(0.0f, 0.0f), 0.0f);
}

// The wraps without a division give what the remainder by 360 gives, to the bit.
TEST(GuidedWraps, GiveTheRemaindersOwnResult) {
    const float angles[] = {0.0f,   179.999f, 180.0f,  180.001f, 359.999f, 360.0f,  539.0f,
                            720.0f, 1000.5f,  -0.001f, -180.0f,  -359.9f,  -360.0f, -1000.5f};
    for (const float angle : angles) {
        float byRemainder = std::fmod(angle, 360.0f);
        if (byRemainder > 180.0f) {
            byRemainder -= 360.0f;
        } else if (byRemainder <= -180.0f) {
            byRemainder += 360.0f;
        }
        const float wrapped = guided::wrapDegrees(angle);
        EXPECT_EQ(wrapped, byRemainder) << "angle " << angle;
        EXPECT_EQ(guided::headingFrom(wrapped), std::fmod(wrapped + 360.0f, 360.0f))
            << "angle " << angle;
    }
}

} // namespace
