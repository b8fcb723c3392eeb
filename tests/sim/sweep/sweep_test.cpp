// The sweep's promise: a trainer started anywhere 2 to 6 km out lands at every
// airstrip. One run per airstrip keeps this quick; `volmira-sim sweep` runs more.

#include "host/world/models.h"
#include "sim/sweep/sweep.h"
#include "sim/sweep/sweep_plan.h"
#include "tests/support/plugin_fixture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

class SweepTest : public testing_support::PluginTest {};

TEST_F(SweepTest, TrainerLandsAtEveryAirstrip) {
    sim::SweepOptions options;
    options.out = workDirectory / "sweep";
    options.runs = 1;
    testing::internal::CaptureStdout();
    const int status = sim::runSweep(options);
    const std::string table = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0) << table;
    EXPECT_TRUE(std::filesystem::exists(options.out / "sweep.svg"));
    std::ifstream csv(options.out / "sweep.csv");
    std::string line;
    std::getline(csv, line);
    for (int airstrip = 1; airstrip <= 9; ++airstrip) {
        ASSERT_TRUE(std::getline(csv, line)) << table;
        EXPECT_EQ(line.substr(0, 2), std::to_string(airstrip) + ",") << line;
    }
}

TEST(SweepPlan, StartsWhereTheAutopilotChoosesThatAirstrip) {
    const world::ModelCatalogue models;
    const world::Model& trainer = *models.byName("trainer");
    for (const sim::SweepRun& run : sim::planSweep(trainer, {1, 3, 8}, 3, 7)) {
        const world::Runway& runway = *world::findRunway(run.airstrip);
        const double distance = world::horizontalDistance(run.start, runway.start);
        EXPECT_EQ(sim::chosenAirstrip(run.start, trainer.size.x), run.airstrip);
        EXPECT_GE(distance, 2000.0);
        EXPECT_LE(distance, 6000.0);
        EXPECT_GE(run.start.z, 150.0);
        EXPECT_LE(run.start.z, 500.0);
    }
}

TEST(SweepPlan, TooWideForEveryRunwayGoesToRunwayFour) {
    world::Model tooWide = *world::ModelCatalogue().byName("giant");
    tooWide.size.x = 100.0;
    EXPECT_EQ(sim::chosenAirstrip({1500, 3100, 300}, tooWide.size.x), 4);
    EXPECT_TRUE(sim::planSweep(tooWide, {8}, 2, 1).empty());
}

} // namespace
