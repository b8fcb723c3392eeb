// A scenario's own frame rate, and what wins over it: --fps or a settings file
// that gives one. Each case is a test of its own: one run per process.

#include "sim/assumptions/world_settings.h"
#include "sim/run/run.h"
#include "sim/scenario/scenario.h"
#include "tests/sim/run/scenario_test.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

struct FrameRateCase {
    const char* name;
    const char* scenarioRate; // the scenario's "framesPerSecond", or empty
    std::optional<int> fps;   // --fps
    int expected;
};

const FrameRateCase frameRateCases[] = {
    {"Default", "", std::nullopt, 60},
    {"TheScenarios", R"("framesPerSecond": 30,)", std::nullopt, 30},
    {"FpsWinsOverTheScenarios", R"("framesPerSecond": 30,)", 45, 45},
    {"FpsOfSixtyWinsToo", R"("framesPerSecond": 30,)", 60, 60},
};

class ScenarioFrameRateTest : public sim_testing::ScenarioTest,
                              public testing::WithParamInterface<FrameRateCase> {};

TEST_P(ScenarioFrameRateTest, TheRunTakesTheRateThatWins) {
    const FrameRateCase& row = GetParam();
    sim::RunOptions options;
    if (row.fps) {
        sim::setFramesPerSecond(options.settings, std::to_string(*row.fps));
    }
    summary = sim::runScenario(
        sim::parseScenario(std::string("{ ") + row.scenarioRate + R"( "seconds": 1 })",
                           "test.json"),
        out(), options);
    EXPECT_EQ(summary.at("assumptions").at("framesPerSecond"), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScenarioFrameRateTest, testing::ValuesIn(frameRateCases),
                         [](const auto& info) { return std::string(info.param.name); });

using sim_testing::ScenarioTest;

// Trial 8 of docs/in-game-trials.md is trial 1 at 30 frames a second, and its
// twin says so itself.
TEST(TrialTwinTest, TrialEightsTwinRunsAtThirtyFramesASecond) {
    const sim::Scenario twin =
        sim::loadScenario(sim_testing::exampleScenarios() / "trials" / "8-duster-30-fps.json");
    EXPECT_EQ(twin.framesPerSecond, 30);
}

// Trial 5: from the duster's one passenger seat, the one press 20 s after the
// hand-over puts the player back at the controls and cancels the landing.
TEST_F(ScenarioTest, TrialFivesSecondPressCancelsTheLanding) {
    runExample("trials/5-take-controls-back.json");
    EXPECT_EQ(lines("screen.txt"),
              (std::vector<std::string>{"    1.067  help (5000 ms)  Changed seat to passenger 1",
                                        "    1.067  feed #1  Landing at closest airstrip",
                                        "   21.017  help (5000 ms)  Changed seat to pilot",
                                        "   21.017  feed #1 removed",
                                        "   21.017  feed #2  Landing cancelled"}));
    EXPECT_EQ(entity("player").at("seat"), -1);
}

} // namespace
