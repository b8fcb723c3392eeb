/*
 * Checks readLandingLine, which reads on from where readControlKey stopped in the same stream. It
 * reports whether a landing= line was found, whether its value is a known landing, the mode chosen
 * and the value text kept for the log. The name and value match regardless of case, spaces and CR.
 * The first landing line decides. An unknown or empty value falls back to standard.
 */
#include "platform/text_file.h"
#include "settings/control_key.h"
#include "settings/landing_line.h"
#include "tests/support/plugin_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using autopilot::LandingMode;
using settings::LandingLine;
using settings::readControlKey;
using settings::readLandingLine;

// key is what readControlKey must give first. value is the text as the log would show it, cut to
// 23 characters when longer, as the forty x's show.
struct LandingCase {
    const char* name;
    std::string text;
    int key;
    bool named;
    bool known;
    LandingMode landing;
    const char* value;
};

void PrintTo(const LandingCase& row, std::ostream* out) { *out << row.name; }

class LandingLineReading : public testing_support::PluginTest,
                           public ::testing::WithParamInterface<LandingCase> {};

// Read as the script reads it: the key from the start, then the lines after it.
TEST_P(LandingLineReading, ChoosesTheLandingAfterTheKey) {
    const LandingCase& row = GetParam();
    writeFile("Volmira.ini", row.text);
    std::FILE* file = platform::openTextForReading("Volmira.ini");
    ASSERT_NE(file, nullptr);
    // The key is read first because it moves the stream past the number. That is why "51
    // landing=guided" on one line still finds the landing.
    EXPECT_EQ(readControlKey(file, 0), row.key);
    const LandingLine line = readLandingLine(file);
    platform::closeFile(file);
    EXPECT_EQ(line.named, row.named);
    EXPECT_EQ(line.known, row.known);
    EXPECT_EQ(line.landing, row.landing);
    EXPECT_STREQ(line.value, row.value);
}

using enum LandingMode;

// A value that is not a known name still sets named, so startup can log it. known stays false, and
// the landing falls back to standard.
INSTANTIATE_TEST_SUITE_P(
    Table, LandingLineReading,
    ::testing::Values(
        LandingCase{"OnlyTheKey", "51\n", 51, false, false, standard, ""},
        LandingCase{"KeyWithoutLineBreak", "51", 51, false, false, standard, ""},
        LandingCase{"Guided", "51\nlanding=guided\n", 51, true, true, guided, "guided"},
        LandingCase{"WindowsLinesSpacesAndCase", "51\r\n  Landing = GUIDED \r\n", 51, true, true,
                    guided, "GUIDED"},
        LandingCase{"DefaultNamed", "51\nlanding=default", 51, true, true, standard, "default"},
        LandingCase{"UnknownValue", "51\nlanding=smooth\n", 51, true, false, standard, "smooth"},
        LandingCase{"EmptyValue", "51\nlanding=\n", 51, true, false, standard, ""},
        LandingCase{"LongValueCutForTheLog", "51\nlanding=" + std::string(40, 'x'), 51, true, false,
                    standard, "xxxxxxxxxxxxxxxxxxxxxxx"},
        LandingCase{"OtherNamesIgnored", "51\nlandings=guided\nmode=guided\n", 51, false, false,
                    standard, ""},
        LandingCase{"FirstLandingLineDecides", "51\n; notes\nlanding=guided\nlanding=default\n", 51,
                    true, true, guided, "guided"},
        LandingCase{"OnTheKeysLine", "51 landing=guided", 51, true, true, guided, "guided"},
        // The key's read takes the first letter of a line that comes first.
        LandingCase{"BeforeTheKeyIsNotRead", "landing=guided\n51\n", 0, false, false, standard,
                    ""}),
    [](const auto& info) { return info.param.name; });

// A null stream finds no landing line and leaves the landing standard.
TEST(LandingLineFromFile, MissingFileNamesNone) {
    const LandingLine line = readLandingLine(nullptr);
    EXPECT_FALSE(line.named);
    EXPECT_EQ(line.landing, LandingMode::standard);
}

} // namespace
