// The same scenario gives the same bytes: every output of two runs, each in a
// fresh process, is compared.

#include "sim/process/parallel_runs.h"
#include "tests/sim/scenario_test.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Binary mode keeps line endings exactly as written, so the comparison is byte for byte; a file
// that cannot be opened reads as an empty string.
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
    // Each run gets its own folder, so the two sets of outputs never overwrite each other, and
    // both runs must report success before their files are compared.
    EXPECT_EQ(sim::runInChildProcesses({{scenario, first, {}}, {scenario, second, {}}}),
              (std::vector<bool>{true, true}));

    for (const char* name : {"Volmira.log", "natives.trace", "screen.txt", "track.csv",
                             "summary.json", "flight.svg", "Volmira.ini"}) {
        SCOPED_TRACE(name);
        const std::string text = contents(first / name);
        // Empty is checked first so that two missing or empty files cannot pass as identical.
        EXPECT_FALSE(text.empty());
        // A mismatch here reports only false, not the two whole files.
        EXPECT_TRUE(text == contents(second / name));
    }
}

} // namespace
