// The world's side of compare when its vehicle is removed mid-flight: where it
// was set up stands at frame 0, it has no place after its removal, and each
// recorded frame after that counts from where it was last.

#include "sim/flight/comparison.h"
#include "sim/flight/world_flight.h"
#include "sim/scenario/scenario.h"
#include "tests/support/plugin_fixture.h"

#include <gtest/gtest.h>

namespace {

class WorldFlightTest : public testing_support::PluginTest {};

TEST_F(WorldFlightTest, AVehicleRemovedMidFlightCountsFromWhereItWasLast) {
    const sim::Scenario scenario = sim::parseScenario(R"({ "seconds": 2,
        "vehicles": [ { "id": "plane", "model": "trainer", "at": [0, 0, 500], "heading": 0,
                        "speed": 50 } ],
        "player": { "vehicle": "plane", "seat": -1 },
        "events": [ { "at": 1.0, "delete": "plane" } ] })",
                                                      "vanishing.json");
    const sim::WorldFlight flight =
        sim::flyInWorld(scenario, workDirectory / "world", sim::WorldSettings{}, false);
    ASSERT_TRUE(flight.positions.contains(0));
    EXPECT_EQ(flight.positions.at(0).y, 0.0);
    const std::uint64_t lastThere = flight.positions.rbegin()->first;
    EXPECT_GT(lastThere, 30u);
    EXPECT_LT(lastThere, 90u);

    // The game's plane flies on north at 50 m/s for the whole two seconds.
    sim::FlightReads game;
    for (std::uint64_t frame = 1; frame <= 120; ++frame) {
        game.positions[frame] = {0.0, 50.0 * static_cast<double>(frame) / 60.0, 500.0};
    }
    const sim::Comparison comparison = sim::compareFlights(game, flight.reads, flight.positions);
    EXPECT_EQ(comparison.firstGone, lastThere + 1);
    EXPECT_EQ(comparison.goneFrames, 120 - lastThere);
    const sim::ComparedFrame& end = comparison.frames.back();
    EXPECT_TRUE(end.gone);
    EXPECT_NEAR(end.error, 100.0 - flight.positions.at(lastThere).y, 1.0);
}

} // namespace
