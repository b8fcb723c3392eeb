// The water's surface: where water areas overlap, and where one lies over the
// sea, the highest surface is the water's, whichever area was laid first; a
// position broken by a bad answer has none.

#include "game/natives.h"
#include "host/world/terrain.h"
#include "host/world/water_map.h"
#include "tests/host/world/world_test.h"

#include <gtest/gtest.h>
#include <limits>
#include <utility>

namespace {

using WaterSurfaceTest = sim_testing::WorldTest;

TEST_F(WaterSurfaceTest, TheHighestSurfaceWins) {
    struct Row {
        const char* name;
        world::Vec3 at; // where the plane's wheels stand
        double firstLevel, secondLevel;
        float submerged;
    };
    // Far from every airfield: the plain at sea level, no water of its own.
    const world::Vec3 plain{20000, 0, 0};
    // West of Los Santos International: the sea, its surface at 0.
    const world::Vec3 sea{-4000, -3500, 0};
    // The trainer is 3.47 m tall: with its wheels this far under a surface,
    // half of it is under water.
    const double halfUnder = 3.47 / 2;
    const Row rows[] = {
        {"the higher laid first", {plain.x, plain.y, 20}, 30.0, 10.0, 1.0f},
        {"the higher laid second", {plain.x, plain.y, 20}, 10.0, 30.0, 1.0f},
        {"areas below the sea's surface", {sea.x, sea.y, -halfUnder}, -5.0, -4.0, 0.5f},
        {"areas above the sea's surface", {sea.x, sea.y, 5.0 - halfUnder}, 5.0, 4.0, 0.5f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        remake({});
        const double half = 100.0;
        world.terrain().addWater(
            {row.at.x - half, row.at.y - half, row.at.x + half, row.at.y + half, row.firstLevel});
        world.terrain().addWater({row.at.x - half / 2, row.at.y - half / 2, row.at.x + half / 2,
                                  row.at.y + half / 2, row.secondLevel});
        // The trainer's origin stands 1.71 m above its wheels.
        world::Entity& plane = spawn("trainer", {row.at.x, row.at.y, row.at.z + 1.71});
        float level = -1;
        runOnScriptFiber([&] { level = natives::GET_ENTITY_SUBMERGED_LEVEL(plane.handle); });
        EXPECT_FLOAT_EQ(level, row.submerged);
    }
}

// A water area holds its edges: a scenario's pond from x 100 to 200 is its
// water at 100 and at 200, and not a centimetre beyond.
TEST(WaterSurface, AnAreaHoldsItsEdgesAndNothingBeyond) {
    // Far from every airfield, where the sea's surface is at 0.
    const double x0 = 20000, y0 = 0;
    world::Terrain terrain;
    terrain.addWater({x0 + 100, y0 + 100, x0 + 200, y0 + 300, 7.0});
    struct Point {
        double x, y;
        bool inArea;
    };
    const Point points[] = {
        {100, 200, true},    {200, 200, true},     {150, 100, true},    {150, 300, true},
        {100, 100, true},    {200, 300, true},     {99.99, 200, false}, {200.01, 200, false},
        {150, 99.99, false}, {150, 300.01, false},
    };
    for (const Point& point : points) {
        double level = 0.0;
        const bool water = terrain.waterLevel(x0 + point.x, y0 + point.y, level);
        EXPECT_EQ(water && level == 7.0, point.inArea) << point.x << ", " << point.y;
    }
}

// A river falls from square to square (west of the Alamo Sea: 30, 17.9, 14.7
// and 9.8 m within a kilometre, in the game's water map): in the middle of one of its
// squares the water stands at that square's height, not at the average of
// the river within reach, which would lift the lowest by nine metres.
TEST(WaterSurface, AFallingRiverStandsAtItsOwnSquaresHeight) {
    struct Square {
        double x, y, surface;
    };
    const Square squares[] = {{-850, 4350, 9.8}, {-650, 4450, 14.7}, {-750, 4450, 14.7}};
    for (const Square& square : squares) {
        const world::Shore shore = world::shoreAt(square.x, square.y, 1000.0);
        ASSERT_TRUE(shore.wet) << square.x << ", " << square.y;
        EXPECT_NEAR(shore.level, square.surface, 2.0) << square.x << ", " << square.y;
    }
}

// What the water squares say, to the last bit, as a sum over every square
// within reach gave it: the look-up walks only the runs of squares that can
// count, and the level's last bits depend on the order of the sum.
TEST(WaterSurface, TheShoreIsTheSumOverEverySquareWithinReach) {
    struct Row {
        const char* name;
        double x, y, reach;
        world::Shore shore; // wet, near, level, distance
    };
    // clang-format off
    const Row rows[] = {
        {"on a falling river", -850, 4350, 1000, {true, true, 0x1.6926a1d9bc3a5p+3, 50.0}},
        {"the Alamo Sea", 1000, 4000, 1000, {true, true, 0x1.e000000000008p+4, 0x1.bf36ae31d6e46p+7}},
        {"dry, a river square straight across", -1162.7, 4739.8, 1000, {false, true, 0x1.274c5fee0cc2bp+3, 0x1.df9999999998cp+7}},
        {"dry, a river square across a corner", -962.7, 4780.9, 1000, {false, true, 0x1.9f2b8b641acf4p+3, 0x1.1fd00761f0f0ap+8}},
        {"on a river, a reach of one square", -900, 4300, 100, {true, true, 9.75, 0.0}},
        {"the sea off the coast", -2500, -3000, 1000, {true, true, 0.0, 500.0}},
        {"dry on the coast, only the sea within reach", -1860.5, -2963.25, 1000, {false, true, 0.0, 0x1.3bfffffffffc8p+5}},
        {"inland, no water within reach", 1500, 2000, 1000, {false, false, 0.0, 1000.0}},
        {"beyond the grid", -11000, 0, 1000, {true, true, 0.0, 1000.0}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const world::Shore shore = world::shoreAt(row.x, row.y, row.reach);
        EXPECT_EQ(shore.wet, row.shore.wet);
        EXPECT_EQ(shore.near, row.shore.near);
        EXPECT_EQ(shore.level, row.shore.level);
        EXPECT_EQ(shore.distance, row.shore.distance);
    }
}

// The soak feeds NaN and infinite coordinates: no place on the map.
TEST(WaterSurface, NoneWhereTheCoordinatesAreNoPlace) {
    const world::Terrain terrain;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [x, y] :
         {std::pair{nan, 0.0}, std::pair{0.0, nan}, std::pair{-inf, 0.0}, std::pair{0.0, inf}}) {
        double level = 0.0;
        EXPECT_FALSE(terrain.waterLevel(x, y, level)) << x << ", " << y;
    }
}

} // namespace
