// summary.json records the landing the plugin flew: the one it reads from the
// Volmira.ini the run gave it, whatever else the run's log holds.

#include "tests/sim/run/scenario_test.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using sim_testing::ScenarioTest;

struct FlownCase {
    const char* name;
    const char* scenario;
    const char* landing;
};

void PrintTo(const FlownCase& row, std::ostream* out) { *out << row.name; }

class LandingFlownTest : public ScenarioTest, public testing::WithParamInterface<FlownCase> {};

TEST_P(LandingFlownTest, SummaryRecordsIt) {
    runText(GetParam().scenario);
    EXPECT_EQ(summary["landing"], GetParam().landing);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LandingFlownTest,
    testing::Values(FlownCase{"NoIni", R"({ "seconds": 0.5 })", "default"},
                    FlownCase{"Guided", R"({ "seconds": 0.5, "ini": "51\nLANDING = guided\n" })",
                              "guided"},
                    FlownCase{"UnknownFliesTheDefault",
                              R"({ "seconds": 0.5, "ini": "51\nlanding=gentle\n" })", "default"},
                    FlownCase{"GuidedBeforeTheKeyIsNotRead",
                              R"({ "seconds": 0.5, "ini": "landing=guided\n51\n" })", "default"}),
    [](const auto& info) { return info.param.name; });

} // namespace
