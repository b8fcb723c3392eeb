// The same scenario gives the same bytes: every output of two runs, each in a
// fresh process, is compared.

#include "sim/run/scenario_runs.h"
#include "tests/sim/run/scenario_test.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Reads the whole file as bytes. A file that cannot be opened reads as empty, and the first test
// counts that as a failure.
std::string contents(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    std::ostringstream text;
    text << input.rdbuf();
    return text.str();
}

class DeterminismTest : public testing_support::PluginTest {};

TEST_F(DeterminismTest, TwoRunsOfAScenarioWriteTheSameBytes) {
    const auto scenario = sim_testing::exampleScenarios() / "land-at-closest.json";
    const auto first = workDirectory / "first";
    const auto second = workDirectory / "second";
    // One bool per run, in the order given; both runs must succeed before their files are
    // compared.
    EXPECT_EQ(sim::runInChildProcesses({{scenario, first, {}}, {scenario, second, {}}}),
              (std::vector<bool>{true, true}));

    for (const char* name : {"Volmira.log", "natives.trace", "screen.txt", "track.csv",
                             "summary.json", "flight.svg", "Volmira.ini"}) {
        SCOPED_TRACE(name);
        const std::string text = contents(first / name);
        EXPECT_FALSE(text.empty());
        // Compared as whole strings, so one differing byte anywhere fails that file.
        EXPECT_TRUE(text == contents(second / name));
    }
}

// Without an ini of its own the plugin's key is 0, so an earlier run's
// Volmira.ini left in the folder would make this plane land: it must not.
TEST_F(DeterminismTest, AFolderWithAnEarlierRunsFilesGivesTheBytesOfAFreshOne) {
    writeFile("scenario.json", R"({ "seconds": 10,
        "vehicles": [ { "id": "plane", "model": "trainer", "at": [-4200, -1800, 320],
                        "heading": 200, "speed": 50 } ],
        "player": { "vehicle": "plane", "seat": -1 },
        "events": [ { "at": 1.0, "control": 51 } ] })");
    const auto fresh = workDirectory / "fresh";
    const auto dirty = workDirectory / "dirty";
    std::filesystem::create_directories(dirty);
    // Every file a run writes, and the recording too, is left holding 51, the control the scenario
    // presses, as a stale earlier run could leave them.
    for (const char* name : {"Volmira.ini", "Volmira.log", "natives.trace", "screen.txt",
                             "track.csv", "summary.json", "flight.svg", "Volmira.vrec"}) {
        std::ofstream(dirty / name) << "51\n";
    }
    EXPECT_EQ(sim::runInChildProcesses({{workDirectory / "scenario.json", fresh, {}},
                                        {workDirectory / "scenario.json", dirty, {}}}),
              (std::vector<bool>{true, true}));

    // Volmira.ini is not compared here; the dirty folder must not keep one at all, as checked
    // below.
    for (const char* name : {"Volmira.log", "natives.trace", "screen.txt", "track.csv",
                             "summary.json", "flight.svg"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(contents(fresh / name) == contents(dirty / name));
    }
    for (const char* name : {"Volmira.ini", "Volmira.vrec"}) {
        // The stale ini and recording must be gone from the folder, not just left unread.
        EXPECT_FALSE(std::filesystem::exists(dirty / name)) << name;
    }
}

} // namespace
