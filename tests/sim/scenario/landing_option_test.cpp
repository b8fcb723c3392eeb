// --landing against a scenario's Volmira.ini: what a run writes to fly the
// landing asked for, what the plugin then flies, and the ini that would fly
// another landing, refused.

#include "sim/checks/input_error.h"
#include "sim/scenario/landing_option.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace {

using sim::iniWithLanding;
using sim::landingOfIni;

// Each row's line flies its mode, as the plugin reads it.
TEST(LandingRows, EachLineFliesItsMode) {
    for (const sim::LandingRow& row : sim::landingRows) {
        const std::string name = autopilot::landingModeName(row.mode);
        SCOPED_TRACE(name);
        EXPECT_EQ(autopilot::findLandingMode(name.c_str()), row.mode);
        const std::optional<std::string> ini = iniWithLanding("51\n", name);
        EXPECT_EQ(landingOfIni(ini), name);
        EXPECT_EQ(ini == std::optional<std::string>("51\n"), row.iniLine == nullptr)
            << "only a landing without a line leaves the ini as it is";
    }
}

struct IniCase {
    const char* name;
    std::optional<std::string> ini;
    const char* landing;
    std::optional<std::string> written; // none: no file
    const char* flown;                  // with the ini as the scenario gives it
    bool refused = false;
};

void PrintTo(const IniCase& row, std::ostream* out) { *out << row.name; }

class LandingIni : public ::testing::TestWithParam<IniCase> {};

TEST_P(LandingIni, WritesWhatFliesTheLandingAskedForOrRefuses) {
    const IniCase& row = GetParam();
    EXPECT_EQ(landingOfIni(row.ini), row.flown);
    if (row.refused) {
        EXPECT_THROW(iniWithLanding(row.ini, row.landing), sim::InputError);
        return;
    }
    const std::optional<std::string> written = iniWithLanding(row.ini, row.landing);
    EXPECT_EQ(written, row.written);
    EXPECT_EQ(landingOfIni(written), row.landing);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LandingIni,
    ::testing::Values(
        IniCase{"NoFileFliesTheDefault", std::nullopt, "default", std::nullopt, "default"},
        IniCase{"NoFileGuidedUnderTheKeyZero", std::nullopt, "guided", "0\nlanding=guided\n",
                "default"},
        IniCase{"KeyWithoutLineBreak", "51", "guided", "51\nlanding=guided\n", "default"},
        IniCase{"AlreadyGuidedIsLeftAsItIs", "51\r\n Landing = Guided\r\n", "guided",
                "51\r\n Landing = Guided\r\n", "guided"},
        IniCase{"NamedDefaultAgainstGuided", "51\nlanding=default\n", "guided", std::nullopt,
                "default", true},
        IniCase{"NamedGuidedAgainstDefault", "51\nlanding=guided\n", "default", std::nullopt,
                "guided", true},
        // The plugin flies the default for a name it does not know, and
        // would read that line before one added after it.
        IniCase{"UnknownNameAgainstGuided", "51\nlanding=gentle\n", "guided", std::nullopt,
                "default", true},
        IniCase{"UnknownNameFliesTheDefaultAsAsked", "51\nlanding=gentle\n", "default",
                "51\nlanding=gentle\n", "default"},
        // Before the key, a landing line is not read: the ini names none.
        IniCase{"LineBeforeTheKeyIsNoChoice", "landing=guided\n51\n", "guided",
                "landing=guided\n51\nlanding=guided\n", "default"}),
    [](const auto& info) { return info.param.name; });

} // namespace
