// docs/natives.md is where a modder checks how far to trust the world: it must
// name every native the plugin calls and every number the world guesses, with
// the value the code uses and its ranges for the sensitivity study and for
// calibrate; docs/sim.md's table of the study's ranges must be the one the
// study runs.

#include "game/native_catalogue.h"
#include "game/native_shapes.h"
#include "host/world/assumptions.h"
#include "host/world/definition.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Reads a file under the tree named by the macro VOLMIRA_SOURCE_DIR into one string. A file that
// cannot be opened gives an empty string, so the searches below fail instead of throwing.
std::string readSource(const char* path) {
    std::ifstream file(std::string(VOLMIRA_SOURCE_DIR) + "/" + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(NativesPage, NamesEveryNativeOfTheCatalogue) {
    const std::string page = readSource("docs/natives.md");
    // Each native is looked up as "0x" and sixteen upper-case hex digits, so the page must spell
    // hashes in that form. A failure names the native.
    for (const game::NativeShape& native : game::nativeShapes) {
        char hash[24];
        std::snprintf(hash, sizeof hash, "0x%016llX", static_cast<unsigned long long>(native.hash));
        EXPECT_NE(page.find(hash), std::string::npos) << game::nativeName(native.hash);
    }
}

// As written in the header: "| `name` | 1.0 | 0.25 to 4.0 | 0.1 to 4.0 |", "no" for
// no range, in its order.
TEST(NativesPage, ListsEveryAssumptionWithTheValueTheWorldUses) {
    const std::string page = readSource("docs/natives.md");
    const std::string assumptions = readSource("host/world/assumptions.h");
    // Reads each X(...) row of assumptions.h. Group 1 is the name and group 2 the value, followed
    // by two numbers that are skipped. Groups 3 and 4 hold the study range unless it is
    // notStudied, and groups 5 and 6 the calibrate range unless it is notFitted.
    const std::regex constant(
        R"(X\((\w+), ([-0-9.]+), [-0-9.]+, [-0-9.]+, )"
        R"((?:notStudied|studied\(([-0-9.]+), ([-0-9.]+)\)), (?:notFitted|fitted\(([-0-9.]+), ([-0-9.]+)\))\))");
    // An unmatched low end stands for notStudied or notFitted and becomes "no" in the expected
    // row.
    const auto range = [](const std::ssub_match& low, const std::ssub_match& high) {
        return low.matched ? low.str() + " to " + high.str() : std::string("no");
    };
    std::size_t found = 0;
    // previous is where the last row was found, so each row must lie after the one before it,
    // keeping the header's order.
    std::size_t previous = 0;
    for (std::sregex_iterator it(assumptions.begin(), assumptions.end(), constant), end; it != end;
         ++it, ++found) {
        const std::smatch& match = *it;
        const std::string row = "| `" + match[1].str() + "` | " + match[2].str() + " | " +
                                range(match[3], match[4]) + " | " + range(match[5], match[6]) +
                                " |";
        const std::size_t position = page.find(row);
        EXPECT_NE(position, std::string::npos) << row;
        if (position != std::string::npos) {
            EXPECT_GT(position, previous) << row << " is out of the table's order";
            previous = position;
        }
    }
    // The count guards the pattern: a header row in another shape would be skipped silently, and
    // the mismatch with numberAssumptions reveals it.
    EXPECT_EQ(found, world::numberAssumptions().size())
        << "rows of host/world/assumptions.h not read as name, value, ranges";
}

TEST(NativesPage, ListsEveryReadingWithItsDefault) {
    const std::string page = readSource("docs/natives.md");
    const std::string assumptions = readSource("host/world/assumptions.h");
    // Each R(...) row supplies its name and its last two words, and the page must hold them as a
    // three-cell row in backticks. found above 0 stops a pattern that matches nothing from
    // passing.
    const std::regex reading(R"(R\((\w+), \w+, (\w+), (\w+)\))");
    int found = 0;
    for (std::sregex_iterator it(assumptions.begin(), assumptions.end(), reading), end; it != end;
         ++it, ++found) {
        const std::string row =
            "| `" + (*it)[1].str() + "` | `" + (*it)[2].str() + "` | `" + (*it)[3].str() + "` |";
        EXPECT_NE(page.find(row), std::string::npos) << row;
    }
    EXPECT_GT(found, 0) << "no readings read from host/world/assumptions.h";
}

// "| `framesPerSecond` | 60 | 10 to 240 | 30, 60, 144 |": the row as the code holds it.
TEST(NativesPage, ListsEveryWholeNumberSettingWithItsRanges) {
    const std::string page = readSource("docs/natives.md");
    for (const world::WholeNumberSetting& whole : world::wholeNumberSettings) {
        std::string studied;
        for (const int value : whole.studied) {
            studied += (studied.empty() ? "" : ", ") + std::to_string(value);
        }
        // Built from the setting's own fields, so a changed default, range or studied list fails
        // until the page follows.
        const std::string row = "| `" + std::string(whole.name) + "` | " +
                                std::to_string(whole.defaultValue) + " | " +
                                std::to_string(whole.lowest) + " to " +
                                std::to_string(whole.highest) + " | " + studied + " |";
        EXPECT_NE(page.find(row), std::string::npos) << row;
    }
}

// "| `wreckBank` | 8° | 20° | why |", a minus sign written as U+2212.
TEST(SimPage, GivesTheStudysRangesInTheOrderItRunsThem) {
    const std::string page = readSource("docs/sim.md");
    // The table runs from its heading to the next line beginning "Readings:", so rows elsewhere on
    // the page are not counted.
    const std::size_t from = page.find("The plausible range of each guess");
    const std::size_t to = page.find("\nReadings:", from);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    const std::string table = page.substr(from, to - from);
    // A cell's number may carry a U+2212 minus or a plus, and anything after it up to the bar,
    // such as a degree sign, is ignored.
    const std::regex row(R"(\| `(\w+)` \| ((?:−|\+)?[0-9.]+)[^|]*\| ((?:−|\+)?[0-9.]+)[^|]*\|)");
    const auto number = [](std::string text) {
        // std::stod does not read U+2212, so a leading one is swapped for an ASCII hyphen first:
        // "−8" becomes -8.
        if (text.rfind("−", 0) == 0) {
            text = "-" + text.substr(std::string("−").size());
        }
        return std::stod(text);
    };
    std::vector<std::string> listed;
    for (std::sregex_iterator it(table.begin(), table.end(), row), end; it != end; ++it) {
        // Both sides go through std::to_string with six decimals, so 8 from the page and 8.0 from
        // the code both become "8.000000".
        listed.push_back((*it)[1].str() + " " + std::to_string(number((*it)[2].str())) + " " +
                         std::to_string(number((*it)[3].str())));
    }
    std::vector<std::string> studied;
    for (const world::NumberAssumption& assumption : world::numberAssumptions()) {
        if (assumption.study.given) {
            studied.push_back(std::string(assumption.name) + " " +
                              std::to_string(assumption.study.low) + " " +
                              std::to_string(assumption.study.high));
        }
    }
    // Compared in order, so the page must list exactly the studied assumptions in
    // numberAssumptions' order.
    EXPECT_EQ(listed, studied);
}

} // namespace
