// A flight diverges from the recording on the first frame its error goes past
// 25 m, not on one that reaches it.

#include "sim/flight/comparison.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

TEST(Divergence, StartsPastTheLimitNotAtIt) {
    struct Row {
        double secondFrameError; // metres east of the recorded position
        std::optional<std::uint64_t> firstBeyond;
    };
    const Row rows[] = {
        {sim::divergenceMetres - 0.01, std::nullopt},
        {sim::divergenceMetres, std::nullopt},
        {sim::divergenceMetres + 0.01, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.secondFrameError);
        sim::FlightReads game;
        game.positions = {{1, {0, 0, 300}}, {2, {0, 50, 300}}, {3, {0, 100, 300}}};
        std::map<std::uint64_t, world::Vec3> world = game.positions;
        world[2].x += row.secondFrameError;
        const sim::Comparison comparison = sim::compareFlights(game, {}, world);
        EXPECT_EQ(comparison.firstBeyond, row.firstBeyond);
        EXPECT_DOUBLE_EQ(comparison.worstError, row.secondFrameError);
    }
}

} // namespace
