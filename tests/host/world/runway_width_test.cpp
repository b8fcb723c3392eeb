// Each runway's surface is as wide as the game's scripts make it where they
// give a width, and as wide as the guess elsewhere: the guess moves only the
// runways no script measures.

#include "host/world/runways.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct Width {
    int runway;
    double halfWidth; // m either side of the centre line; 0 where no script gives it
};

const Width widths[] = {{1, 0.0},  {2, 0.0},  {3, 0.0}, {4, 0.0}, {5, 0.0},
                        {6, 25.0}, {7, 12.5}, {8, 0.0}, {9, 17.0}};

class RunwayWidthTest : public testing::TestWithParam<Width> {};

// Halfway along the runway, `sideways` to its left.
double offSurface(const world::Runway& runway, double sideways, const world::Assumptions& assumed) {
    const double length = world::horizontalDistance(runway.start, runway.end);
    const double ux = (runway.start.x - runway.end.x) / length;
    const double uy = (runway.start.y - runway.end.y) / length;
    const double x = (runway.start.x + runway.end.x) / 2.0 - uy * sideways;
    const double y = (runway.start.y + runway.end.y) / 2.0 + ux * sideways;
    double height = 0.0;
    return world::distanceFromSurface(runway, x, y, assumed, height);
}

TEST_P(RunwayWidthTest, SurfaceEndsAtItsHalfWidth) {
    const Width& row = GetParam();
    const world::Runway& runway = *world::findRunway(row.runway);
    for (const double guess : {25.0, 55.0}) {
        world::Assumptions assumed;
        assumed.runwayHalfWidth = guess;
        const double expected = row.halfWidth > 0.0 ? row.halfWidth : guess;
        EXPECT_EQ(world::halfWidth(runway, guess), expected) << "guess " << guess;
        EXPECT_EQ(offSurface(runway, expected - 0.01, assumed), 0.0) << "guess " << guess;
        EXPECT_NEAR(offSurface(runway, -expected - 0.5, assumed), 0.5, 1e-6) << "guess " << guess;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRunway, RunwayWidthTest, testing::ValuesIn(widths),
                         [](const testing::TestParamInfo<Width>& info) {
                             return "Runway" + std::to_string(info.param.runway);
                         });

} // namespace
