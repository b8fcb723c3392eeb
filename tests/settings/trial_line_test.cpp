/*
 * Checks readTrialNumber, which searches the whole stream for a line starting with lowercase
 * "trial=" right at its start. The line must continue with digits and then only spaces, tabs or
 * CR, and the first such line's number is returned. A malformed trial line is skipped and the
 * search goes on. No valid line, an empty file or a null stream gives settings::noTrial.
 */
#include "platform/text_file.h"
#include "settings/trial_line.h"
#include "tests/support/plugin_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// expected is the trial number, or settings::noTrial when no line qualifies.
struct TrialLineCase {
    const char* name;
    std::string text;
    int expected;
};

void PrintTo(const TrialLineCase& row, std::ostream* out) { *out << row.name; }

class TrialLineReading : public testing_support::PluginTest,
                         public ::testing::WithParamInterface<TrialLineCase> {};

TEST_P(TrialLineReading, FindsTheTrialLine) {
    writeFile("Volmira.ini", GetParam().text);
    std::FILE* file = platform::openTextForReading("Volmira.ini");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(settings::readTrialNumber(file), GetParam().expected);
    platform::closeFile(file);
}

// A valid line ends the search, so "trial=2" beats a later "trial=5", while "trial=x" does not
// hide a later "trial=6". 12 is taken but 10000 is refused, so there is an upper bound in between.
INSTANTIATE_TEST_SUITE_P(
    Table, TrialLineReading,
    ::testing::Values(TrialLineCase{"AfterTheKey", "51\ntrial=3\n", 3},
                      TrialLineCase{"BesideTheLandingLine", "51\nlanding=guided\ntrial=12\n", 12},
                      TrialLineCase{"WindowsLineEnds", "51\r\ntrial=7\r\n", 7},
                      TrialLineCase{"LastLineWithoutBreak", "51\ntrial=4", 4},
                      TrialLineCase{"TrailingSpaces", "51\ntrial=4 \t\n", 4},
                      TrialLineCase{"FirstOfTwo", "51\ntrial=2\ntrial=5\n", 2},
                      TrialLineCase{"OnlyTheKey", "51\n", settings::noTrial},
                      TrialLineCase{"Empty", "", settings::noTrial},
                      TrialLineCase{"NoDigits", "51\ntrial=\n", settings::noTrial},
                      TrialLineCase{"WordAfterDigits", "51\ntrial=3x\n", settings::noTrial},
                      TrialLineCase{"SpaceBeforeEquals", "51\ntrial =3\n", settings::noTrial},
                      TrialLineCase{"IndentedLine", "51\n trial=3\n", settings::noTrial},
                      TrialLineCase{"InsideAnotherWord", "51\nmytrial=3\n", settings::noTrial},
                      TrialLineCase{"UpperCase", "51\nTRIAL=3\n", settings::noTrial},
                      TrialLineCase{"TooLarge", "51\ntrial=10000\n", settings::noTrial},
                      TrialLineCase{"BadLineThenGoodOne", "51\ntrial=x\ntrial=6\n", 6}),
    [](const auto& info) { return info.param.name; });

// A null stream is read as a file with no trial line.
TEST(TrialLineReadingFromFile, MissingFileIsNoTrial) {
    EXPECT_EQ(settings::readTrialNumber(nullptr), settings::noTrial);
}

} // namespace
