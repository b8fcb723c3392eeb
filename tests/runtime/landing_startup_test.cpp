/*
 * Checks what the log holds after the first frame for each landing setting in Volmira.ini. The two
 * start lines always come first. A third line appears only when the file names a landing. An
 * unknown value is logged with its control bytes escaped and a note that the default landing
 * applies, so "\r" is written as "\\r" and DEL as "\\x7F".
 */
#include "tests/support/plugin_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct StartupCase {
    const char* name;
    std::string ini;
    std::vector<std::string> log;
};

void PrintTo(const StartupCase& row, std::ostream* out) { *out << row.name; }

class LandingStartupTest : public testing_support::PluginTest,
                           public ::testing::WithParamInterface<StartupCase> {};

// The file is written before the plugin loads and one frame runs. Then the whole log is compared
// line by line, so an extra or missing line fails as surely as a wrong one.
TEST_P(LandingStartupTest, TheLogSaysWhichLandingIsInForce) {
    writeFile("Volmira.ini", GetParam().ini);
    loadPlugin();
    host::runFrames(1);
    EXPECT_EQ(logLines(), GetParam().log);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LandingStartupTest,
    ::testing::Values(
        StartupCase{
            "OnlyTheKeyStartsAsBefore", "51\n", {"before landing and change seat", "control 51"}},
        StartupCase{"Guided",
                    "51\nlanding=guided\n",
                    {"before landing and change seat", "control 51", "landing guided"}},
        StartupCase{"DefaultNamed",
                    "51\nlanding=default\n",
                    {"before landing and change seat", "control 51", "landing default"}},
        StartupCase{"UnknownFallsBackToDefault",
                    "51\nlanding=gentle\n",
                    {"before landing and change seat", "control 51",
                     "unknown landing gentle: default landing"}},
        // A line end, an escape sequence or a bell in the value stays out of the log.
        StartupCase{"UnknownWithControlBytesIsEscaped",
                    "51\nlanding=a\rb\x1b[2J\tc\x07\x7f\n",
                    {"before landing and change seat", "control 51",
                     "unknown landing a\\rb\\x1B[2J\\tc\\x07\\x7F: default landing"}}),
    [](const auto& info) { return info.param.name; });

} // namespace
