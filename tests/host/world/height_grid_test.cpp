// A grid sampled in the game over the world's ground: bilinear inside, and
// given way to the ground around it over its outermost cell.

#include "host/world/height_grid.h"

#include <gtest/gtest.h>

namespace {

// 3 x 3 samples 100 m apart from (1000, 2000): 10 everywhere but 40 in the middle.
const world::HeightGrid grid(1000, 2000, 100, 3, 3, {10, 10, 10, 10, 40, 10, 10, 10, 10});
constexpr double around = 0.0;

TEST(HeightGrid, GivesItsSampleWhereAWholeCellInside) {
    EXPECT_DOUBLE_EQ(grid.heightAt(1100, 2100, around), 40.0);
}

TEST(HeightGrid, IsBilinearBetweenSamples) {
    // Half way from the middle sample (40) to the east one (10), which is half a
    // cell from the east edge: the grid's 25 given way half to the ground around.
    const double inside = 0.5; // cells from the east edge
    const double share = inside * inside * (3.0 - 2.0 * inside);
    EXPECT_DOUBLE_EQ(grid.heightAt(1150, 2100, around), 25.0 * share);
}

TEST(HeightGrid, LeavesTheGroundAroundAtAndBeyondItsEdges) {
    for (const auto& [x, y] : {std::pair{1000.0, 2100.0}, std::pair{1200.0, 2050.0},
                               std::pair{999.0, 2100.0}, std::pair{1100.0, 2300.0}}) {
        EXPECT_DOUBLE_EQ(grid.heightAt(x, y, 7.0), 7.0) << x << ", " << y;
    }
}

TEST(HeightGrid, HasNoStepAtItsEdge) {
    for (double x = 990.0; x <= 1010.0; x += 0.5) {
        EXPECT_LE(std::abs(grid.heightAt(x + 0.01, 2100, around) - grid.heightAt(x, 2100, around)),
                  0.01)
            << x;
    }
}

} // namespace
