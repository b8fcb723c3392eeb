// The player's README.txt tells what the simulator predicts of the default
// landing; the sentence must say what the default sweep says today, or a
// player reads a stale promise.

#include "sim/verdict/verdict.h"
#include "tests/support/command_line.h"
#include "tests/support/plugin_fixture.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads the whole file through its stream buffer; a file that cannot be opened yields an empty
// string, so the regex search below fails its assertion instead of the test reading stale text.
std::string wholeFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Splits on commas with getline, which drops a trailing empty field: "a,b," gives only "a" and
// "b", while "a,," gives "a" and "". The loop below appends a comma to each row so that a row
// ending in an empty column keeps it.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream input(line);
    for (std::string field; std::getline(input, field, ',');) {
        fields.push_back(field);
    }
    return fields;
}

using PlayersReadmeTest = testing_support::PluginTest;

TEST_F(PlayersReadmeTest, ItsVerdictSentenceIsTheDefaultSweeps) {
    // The sentence wraps across lines: read it with its spaces collapsed.
    const std::string readme = std::regex_replace(
        wholeFile(VOLMIRA_SOURCE_DIR "/package/README.txt.in"), std::regex(R"(\s+)"), " ");
    // Captures three counts from the sentence: the landings tried, the planes wrecked and the
    // planes that come down gently.
    std::smatch said;
    ASSERT_TRUE(std::regex_search(
        readme, said,
        std::regex(R"(none of the (\d+) landings it tries .*? succeeds; (\d+) of the planes are )"
                   R"(wrecked and the other (\d+) come down gently)")));

    // Runs the real command-line sweep with its default options, so the counts are today's sweep
    // and not a copy kept in the test.
    const std::string out = (workDirectory / "sweep").string();
    testing_support::runVolmiraSim({"sweep", "--out", out});
    std::ifstream scorecard(out + "/scorecard.csv");
    std::string line;
    std::getline(scorecard, line);
    const std::vector<std::string> header = fieldsOf(line);
    const auto column = [&header](const char* name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) -
                                        header.begin());
    };
    int runs = 0;
    int landed = 0;
    int wrecked = 0;
    while (std::getline(scorecard, line)) {
        // The extra comma keeps an empty last column as a field, so indexing by a header position
        // still lands on that column.
        const std::vector<std::string> fields = fieldsOf(line + ",");
        ++runs;
        landed += fields[column("verdict")] == sim::verdictName(sim::Verdict::Landed) ? 1 : 0;
        wrecked += fields[column("wrecked")] == "1" ? 1 : 0;
    }
    // Each count is checked as text against the captured digits, so "12" in the README must match
    // 12 runs exactly.
    EXPECT_EQ(std::to_string(runs), said[1].str());
    EXPECT_EQ(landed, 0) << "the sentence says none lands";
    EXPECT_EQ(std::to_string(wrecked), said[2].str());
    // The gentle count is whatever neither landed nor was wrecked: with 30 runs, 0 landed and 12
    // wrecked, the sentence must say 18.
    EXPECT_EQ(std::to_string(runs - landed - wrecked), said[3].str());
}

} // namespace
