/*
 * Table tests for readControlKey, which reads the first number at the start of a Volmira.ini
 * stream. It skips leading whitespace, takes one optional sign and decimal digits only, and stops
 * at the first other byte. It clamps overflow to the int limits. Anything else in front, such as a
 * letter, a sign with no digits, a byte-order mark or a NUL, gives 0. An empty, whitespace-only or
 * missing file keeps the earlier value.
 */
#include "platform/text_file.h"
#include "settings/control_key.h"
#include "tests/support/plugin_fixture.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

using settings::readControlKey;

// before is the key from the previous read; the result keeps it only when there is nothing but
// whitespace to read.
struct ConfigCase {
    const char* name;
    std::string text;
    int before;
    int expected;
};

void PrintTo(const ConfigCase& row, std::ostream* out) { *out << row.name; }

class ControlKeyReading : public testing_support::PluginTest,
                          public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(ControlKeyReading, GivesTheKeyTheGameWillPoll) {
    writeFile("Volmira.ini", GetParam().text);
    std::FILE* file = platform::openTextForReading("Volmira.ini");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(readControlKey(file, GetParam().before), GetParam().expected);
    platform::closeFile(file);
}

// Out-of-range values clamp rather than wrap: 2147483648 is one above INT_MAX and still gives
// INT_MAX, and -2147483649 gives INT_MIN.
INSTANTIATE_TEST_SUITE_P(
    Table, ControlKeyReading,
    ::testing::Values(
        ConfigCase{"Empty", "", 0, 0}, ConfigCase{"EmptyKeepsEarlierValue", "", 51, 51},
        ConfigCase{"WhitespaceOnlyKeepsEarlierValue", " \t\r\n\v\f ", 23, 23},
        ConfigCase{"Digits", "51", 0, 51}, ConfigCase{"DigitsWithLineBreak", "51\r\n", 0, 51},
        ConfigCase{"LeadingWhitespace", "  \n\t\v\f51", 0, 51},
        ConfigCase{"TrailingText", "51 ; context key E\nmore", 0, 51},
        ConfigCase{"SecondNumberIsNotRead", "5 1", 0, 5}, ConfigCase{"PlusSign", "+7", 0, 7},
        ConfigCase{"MinusSign", "-1", 0, -1}, ConfigCase{"LeadingZerosAreDecimal", "007", 0, 7},
        ConfigCase{"ManyLeadingZeros", std::string(40, '0') + "51", 0, 51},
        ConfigCase{"HexPrefixStopsAtX", "0x20", 0, 0}, ConfigCase{"LetterGivesZero", "E", 51, 0},
        ConfigCase{"KeyNameBeforeNumber", "control=51", 51, 0},
        ConfigCase{"SignWithoutDigits", "+", 51, 0},
        ConfigCase{"SpaceBetweenSignAndDigits", "- 5", 51, 0}, ConfigCase{"TwoSigns", "+-5", 51, 0},
        ConfigCase{"ByteOrderMark",
                   "\xEF\xBB\xBF"
                   "51",
                   51, 0},
        ConfigCase{"NulByte",
                   std::string("\0"
                               "51",
                               3),
                   51, 0},
        ConfigCase{"Largest", "2147483647", 0, INT_MAX},
        ConfigCase{"TooLarge", "2147483648", 0, INT_MAX},
        ConfigCase{"FarTooLarge", "99999999999999999999999", 0, INT_MAX},
        ConfigCase{"Smallest", "-2147483648", 0, INT_MIN},
        ConfigCase{"TooSmall", "-2147483649", 0, INT_MIN},
        ConfigCase{"FarTooSmall", "-99999999999999999999999", 0, INT_MIN}),
    [](const auto& info) { return info.param.name; });

// A null stream counts like an empty file and keeps the earlier key, 51.
TEST(ControlKeyReadingFromFile, MissingFileKeepsTheValue) {
    std::FILE* missing = platform::openTextForReading("/nonexistent/Volmira.ini");
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(readControlKey(missing, 51), 51);
}

} // namespace
