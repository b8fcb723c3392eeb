// The sweep gives every run a verdict, the same in scorecard.csv and
// scorecard.json, and its exit status says whether all of them landed. One run
// per airstrip keeps this quick; `volmira-sim sweep` runs more.

#include "host/world/models.h"
#include "sim/sweep/scorecard.h"
#include "sim/sweep/sweep.h"
#include "sim/sweep/sweep_plan.h"
#include "sim/sweep/sweep_runs.h"
#include "tests/support/plugin_fixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

class SweepTest : public testing_support::PluginTest {};

TEST_F(SweepTest, EveryRunGetsOneVerdictInBothScorecards) {
    sim::SweepOptions options;
    options.out = workDirectory / "sweep";
    options.runs = 1;
    testing::internal::CaptureStdout();
    const int status = sim::runSweep(options);
    const std::string table = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(std::filesystem::exists(options.out / "sweep.svg"));

    std::ifstream csv(options.out / "scorecard.csv");
    std::string line;
    std::getline(csv, line);
    std::vector<std::string> verdicts;
    for (int airstrip = 1; airstrip <= 9; ++airstrip) {
        ASSERT_TRUE(std::getline(csv, line)) << table;
        EXPECT_EQ(line.substr(0, 4), std::to_string(airstrip) + ",0,") << line;
        const std::size_t from = line.find(',', 2) + 1;
        verdicts.push_back(line.substr(from, line.find(',', from) - from));
        EXPECT_NE(std::find(std::begin(sim::verdicts), std::end(sim::verdicts), verdicts.back()),
                  std::end(sim::verdicts))
            << line;
    }
    EXPECT_FALSE(std::getline(csv, line)) << line;

    std::ifstream jsonFile(options.out / "scorecard.json");
    const nlohmann::json runs = nlohmann::json::parse(jsonFile);
    ASSERT_EQ(runs.size(), verdicts.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].at("verdict"), verdicts[i]) << i;
    }
    // A wreck ends its run there and then.
    for (int airstrip = 1; airstrip <= 9; ++airstrip) {
        const std::string& verdict = verdicts[static_cast<std::size_t>(airstrip - 1)];
        if (verdict.starts_with("wrecked") || verdict == "belly") {
            std::ifstream summaryFile(options.out / "runs" /
                                      ("airstrip-" + std::to_string(airstrip)) / "run-00" /
                                      "summary.json");
            const nlohmann::json summary = nlohmann::json::parse(summaryFile);
            EXPECT_EQ(summary.at("ended"), "wrecked") << airstrip;
            EXPECT_LT(summary.at("seconds").get<double>(), sim::sweepSeconds) << airstrip;
        }
    }
    const bool allLanded = std::all_of(verdicts.begin(), verdicts.end(),
                                       [](const std::string& v) { return v == "landed"; });
    EXPECT_EQ(status, allLanded ? 0 : 1) << table;
}

// A run that does not finish stops the sweep naming it: never a verdict.
TEST(SweepRuns, ARunThatDidNotFinishIsTheCommandsFailureNamingIt) {
    sim::SweepOptions options;
    options.out = std::filesystem::temp_directory_path() / "volmira-unwritten-sweep";
    options.runs = 2;
    options.airstrips = {4};
    const sim::PlannedSweep sweep = sim::planSweepRuns(options, options.out / "runs");
    ASSERT_EQ(sweep.requests.size(), 2U);
    EXPECT_NO_THROW(sim::checkSweepRuns(sweep, {true, true}));
    try {
        sim::checkSweepRuns(sweep, {true, false});
        FAIL() << "the failed run went unnoticed";
    } catch (const sim::RunFailed& error) {
        EXPECT_EQ(std::string(error.what()),
                  (options.out / "runs/airstrip-4/run-01").string() +
                      ": the run failed (its reason is above); nothing is scored");
    }
    EXPECT_FALSE(std::filesystem::exists(options.out));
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
