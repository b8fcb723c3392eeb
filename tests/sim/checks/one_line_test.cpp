// A refusal is one line whatever the user's names hold: the control bytes of a
// name are escaped where they would break the line or the terminal, and every
// other byte, a name's non-UTF-8 ones too, is kept as it is.

#include "sim/checks/input_error.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(OneLine, EscapesControlBytesAndKeepsTheRest) {
    struct Row {
        std::string text;
        std::string line;
    };
    const Row rows[] = {
        {"a\nb", "a\\nb"},
        {"a\rb", "a\\rb"},
        {"a\tb", "a\\tb"},
        {std::string("a\0b", 3), "a\\0b"},
        {"a\x01"
         "b",
         "a\\x01b"},
        {"a\x1f"
         "b",
         "a\\x1Fb"},
        {"a\x7f"
         "b",
         "a\\x7Fb"},
        {"a b~", "a b~"},
        {"sc\xff.json", "sc\xff.json"},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(sim::oneLine(row.text), row.line) << row.line;
    }
}

} // namespace
