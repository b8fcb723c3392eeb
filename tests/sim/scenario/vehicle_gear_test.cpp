// A scenario may place an aircraft in flight with its gear up or down; without
// the key the world decides. Each word is taken, and read as what it says.

#include "sim/scenario/scenario.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

TEST(VehicleGear, UpAndDownAreTakenAndAbsentLeavesItToTheWorld) {
    struct Case {
        const char* gear; // the key's JSON, or none
        std::optional<bool> gearDown;
    };
    const Case cases[] = {{R"(, "gear": "up")", false}, {R"(, "gear": "down")", true}, {"", {}}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.gear);
        const sim::Scenario scenario = sim::parseScenario(
            std::string(R"({ "seconds": 1, "vehicles": [ { "id": "plane", "model": "trainer",
                             "at": [0, 0, 500], "speed": 50)") +
                row.gear + " } ] }",
            "gear.json");
        ASSERT_EQ(scenario.vehicles.size(), 1u);
        EXPECT_EQ(scenario.vehicles[0].gearDown, row.gearDown);
    }
}

} // namespace
