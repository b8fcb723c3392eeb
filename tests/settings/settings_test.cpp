// Volmira.ini read in one place: each setting as its own line's rules read
// it, whatever the others in the same file.

#include "settings/settings.h"
#include "settings/trial_line.h"
#include "tests/support/plugin_fixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace {

using autopilot::LandingMode;

struct SettingsCase {
    const char* name;
    std::optional<std::string> ini; // none: no file
    int lastKey;
    int key;
    LandingMode landing;
    int trial;
};

void PrintTo(const SettingsCase& row, std::ostream* out) { *out << row.name; }

class SettingsReading : public testing_support::PluginTest,
                        public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsReading, GivesEachSettingItsOwnLinesReading) {
    const SettingsCase& row = GetParam();
    if (row.ini) {
        writeFile("Volmira.ini", *row.ini);
    }
    const settings::Settings read = settings::readSettings(row.lastKey);
    EXPECT_EQ(read.controlKey, row.key);
    EXPECT_EQ(read.landing.landing, row.landing);
    EXPECT_EQ(settings::readTrial(), row.trial);
}

using enum LandingMode;

INSTANTIATE_TEST_SUITE_P(
    Table, SettingsReading,
    ::testing::Values(SettingsCase{"NoFileKeepsTheLastKey", std::nullopt, 51, 51, standard, 0},
                      SettingsCase{"AllThree", "51\nlanding=guided\ntrial=10\n", 0, 51, guided, 10},
                      SettingsCase{"TrialBeforeLanding", "51\ntrial=3\nLanding = Guided\n", 0, 51,
                                   guided, 3},
                      // The key's read takes the first line's first byte: the landing line
                      // must follow the key, the trial line may come anywhere.
                      SettingsCase{"NoKey", "trial=4\nlanding=guided\n", 51, 0, guided, 4},
                      SettingsCase{"LandingFirst", "landing=guided\ntrial=4\n", 51, 0, standard, 4},
                      SettingsCase{"KeyAlone", "69", 51, 69, standard, 0}),
    [](const auto& info) { return info.param.name; });

} // namespace
