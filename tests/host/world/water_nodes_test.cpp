// A car put down where the game's boats go, near each airfield, ends in the
// water: afloat or sinking, never standing on dry land. The points are water
// path nodes (DurtyFree/gta-v-data-dumps, nodes.zip), on every kind of water
// the game has there: the sea's coasts, the Alamo Sea, its rivers and canals.

#include "tests/host/world/world_test.h"

#include <gtest/gtest.h>

namespace {

struct Node {
    const char* place;
    double x, y, z; // the node; z is the water's surface there
    // How far the world's surface may lie from it: none on a quad of the water
    // map; on a river, what the river falls across a square of the grid,
    // whose surface is the median of its nodes.
    double within;
};

const Node nodes[] = {
    {"sea west of Los Santos International", -1851.0, -2667.0, 0.0, 0.01},
    {"Vespucci canal north of Los Santos International", -1107.25, -991.5, 0.0, 0.01},
    {"Alamo Sea by Sandy Shores", 1214.25, 3719.75, 30.0, 0.01},
    {"Alamo Sea by McKenzie Field", 2052.25, 4520.25, 30.0, 0.01},
    {"Alamo Sea's west shore", 1751.25, 4237.75, 30.0, 0.01},
    {"Zancudo river's mouth south of Fort Zancudo", -2269.25, 2611.25, 0.0, 0.01},
    {"Zancudo river east of Fort Zancudo", -987.5, 2818.25, 0.0, 0.01},
    {"Zancudo river upstream, toward the Alamo Sea", 12.5, 3123.75, 25.625, 4.0},
    {"Raton Canyon's river north-east of Fort Zancudo", -593.25, 4439.75, 14.78125, 4.0},
    {"coast north-west of Fort Zancudo", -3002.0, 3599.5, 0.0, 0.01},
};

class WaterNodesTest : public sim_testing::WorldTest {};

TEST_F(WaterNodesTest, ACarPutDownThereFloatsOrSinks) {
    for (const Node& node : nodes) {
        world::Entity& car = spawn("sedan", {node.x, node.y, node.z});
        const world::Handle handle = car.handle;
        for (int frame = 0; frame < 30; ++frame) {
            world.step();
        }
        const world::Entity& put = *world.find(handle);
        double level = 0.0;
        ASSERT_TRUE(world.terrain().waterLevel(put.position.x, put.position.y, level))
            << node.place << ": dry land";
        EXPECT_NEAR(level, node.z, node.within) << node.place;
        EXPECT_LE(put.bottom(), level) << node.place << ": standing above the water";
        EXPECT_LT(world.terrain().groundHeight(node.x, node.y), level) << node.place;
    }
}

} // namespace
