/*
 * Checks readControlKey, which reads a key number from a stream given the value held before. Text
 * that is empty or only whitespace keeps that value; otherwise it reads a leading decimal with an
 * optional sign, gives 0 when no digit starts the text, and clamps to the int range. One table
 * drives a parameterised test, and a last test uses a file that cannot be opened.
 */
#include "runtime/config.h"

#include <climits>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

struct ConfigCase {
    const char* name;
    std::string text;
    int before;
    int expected;
};

// Lets gtest print a failing case by its name rather than by its bytes.
void PrintTo(const ConfigCase& row, std::ostream* out) { *out << row.name; }

class ControlKeyReading : public ::testing::TestWithParam<ConfigCase> {};

TEST_P(ControlKeyReading, GivesTheKeyTheGameWillPoll) {
    std::istringstream file(GetParam().text);
    EXPECT_EQ(readControlKey(file, GetParam().before), GetParam().expected);
}

// Each case's name becomes its test's name, so the names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlKeyReading,
    ::testing::Values(
        ConfigCase{"Empty", "", 0, 0}, ConfigCase{"EmptyKeepsEarlierValue", "", 51, 51},
        ConfigCase{"WhitespaceOnlyKeepsEarlierValue", " \t\r\n ", 23, 23},
        ConfigCase{"Digits", "51", 0, 51}, ConfigCase{"DigitsWithLineBreak", "51\r\n", 0, 51},
        ConfigCase{"LeadingWhitespace", "  \n\t51", 0, 51},
        ConfigCase{"TrailingText", "51 ; context key E\nmore", 0, 51},
        ConfigCase{"PlusSign", "+7", 0, 7}, ConfigCase{"MinusSign", "-1", 0, -1},
        ConfigCase{"LeadingZerosAreDecimal", "007", 0, 7},
        ConfigCase{"HexPrefixStopsAtX", "0x20", 0, 0}, ConfigCase{"LetterGivesZero", "E", 51, 0},
        ConfigCase{"KeyNameBeforeNumber", "control=51", 51, 0},
        ConfigCase{"SignWithoutDigits", "+", 51, 0},
        ConfigCase{"ByteOrderMark",
                   "\xEF\xBB\xBF"
                   "51",
                   51, 0},
        ConfigCase{"Largest", "2147483647", 0, INT_MAX},
        ConfigCase{"TooLarge", "2147483648", 0, INT_MAX},
        ConfigCase{"FarTooLarge", "99999999999999999999999", 0, INT_MAX},
        ConfigCase{"Smallest", "-2147483648", 0, INT_MIN},
        ConfigCase{"TooSmall", "-2147483649", 0, INT_MIN}),
    [](const auto& info) { return info.param.name; });

TEST(ControlKeyReadingFromFile, MissingFileKeepsTheValue) {
    // A stream that failed to open keeps the earlier value, just as empty text does.
    std::ifstream missing("/nonexistent/Volmira.ini");
    EXPECT_EQ(readControlKey(missing, 51), 51);
}

} // namespace
