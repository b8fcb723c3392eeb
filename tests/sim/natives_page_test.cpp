// docs/natives.md is where a modder checks how far to trust the world: it must
// name every native the plugin calls and every number the world guesses, with
// the value the code uses.

#include "game/native_catalogue.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>

namespace {

// A file that cannot be opened gives an empty text, so the finds below fail, and the EXPECT_GT
// checks catch an empty header.
std::string readSource(const char* path) {
    std::ifstream file(std::string(VOLMIRA_SOURCE_DIR) + "/" + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(NativesPage, NamesEveryNativeOfTheCatalogue) {
    const std::string page = readSource("docs/natives.md");
    for (const game::NativeInfo& native : game::nativeCatalogue()) {
        char hash[24];
        // Sixteen upper-case hex digits after 0x, so 0x1A is looked for as 0x000000000000001A; 24
        // bytes hold the 18 characters and the terminator.
        std::snprintf(hash, sizeof hash, "0x%016llX", static_cast<unsigned long long>(native.hash));
        EXPECT_NE(page.find(hash), std::string::npos) << native.name;
    }
}

TEST(NativesPage, ListsEveryAssumptionWithTheValueTheWorldUses) {
    const std::string page = readSource("docs/natives.md");
    const std::string assumptions = readSource("host/world/assumptions.h");
    // The value is taken as spelled in the source, so the page must spell it the same way: 0.5
    // there and 0.50 on the page do not match.
    const std::regex constant(R"(X\((\w+), ([-0-9.]+),)");
    int found = 0;
    // Each match counts toward found, so a pattern that matches nothing fails below instead of
    // passing with no rows checked.
    for (std::sregex_iterator it(assumptions.begin(), assumptions.end(), constant), end; it != end;
         ++it, ++found) {
        const std::string row = "| `" + (*it)[1].str() + "` | " + (*it)[2].str() + " |";
        EXPECT_NE(page.find(row), std::string::npos) << row;
    }
    EXPECT_GT(found, 0) << "no assumptions read from host/world/assumptions.h";
}

TEST(NativesPage, ListsEveryReadingWithItsDefault) {
    const std::string page = readSource("docs/natives.md");
    const std::string assumptions = readSource("host/world/assumptions.h");
    // The second argument is skipped; the first, third and fourth each appear in backticks in the
    // row.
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

} // namespace
