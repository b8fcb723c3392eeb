// A grid sampled in the game over the world's ground: bilinear inside, and
// given way to the ground around it over its outermost cell.

#include "host/world/height_grid.h"

#include <gtest/gtest.h>
#include <vector>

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

// 5 columns by 4 rows, 10 m apart from (0, 0), each sample its own: column +
// 10 * row, so that a grid read by rows for columns, or from the north, or
// with the sizes swapped gives other heights.
world::HeightGrid numbered() {
    std::vector<double> heights;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            heights.push_back(column + 10.0 * row);
        }
    }
    return world::HeightGrid(0, 0, 10, 5, 4, heights);
}

TEST(HeightGrid, TellsRowsFromColumnsOnANonSquareGrid) {
    const world::HeightGrid grid = numbered();
    struct Point {
        double x, y;
        double height;
    };
    // Every inner sample, a whole cell from each edge, and between them.
    const Point points[] = {{10, 10, 11}, {20, 10, 12}, {30, 10, 13},
                            {10, 20, 21}, {30, 20, 23}, {25, 15, 17.5}};
    for (const Point& point : points) {
        EXPECT_DOUBLE_EQ(grid.heightAt(point.x, point.y, -100.0), point.height)
            << point.x << ", " << point.y;
    }
    // The grid reaches 40 m east but only 30 m north.
    EXPECT_DOUBLE_EQ(grid.heightAt(35, 10, 0.0), 13.5 * 0.5);
    EXPECT_DOUBLE_EQ(grid.heightAt(10, 35, -100.0), -100.0);
    EXPECT_DOUBLE_EQ(grid.heightAt(40.5, 10, -100.0), -100.0);
}

} // namespace
