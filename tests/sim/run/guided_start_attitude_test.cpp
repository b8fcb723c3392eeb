// The guided landing's first frame starts from the plane's own attitude: a
// plane pitched up or down is not snapped level.

#include "game/natives.h"
#include "host/world/world.h"
#include "sim/run/run.h"
#include "sim/scenario/scenario.h"
#include "tests/sim/run/scenario_test.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

using sim_testing::ScenarioTest;

TEST_F(ScenarioTest, TheFirstGuidedFrameStartsFromThePlanesOwnPitch) {
    const char* const scenario = R"({ "seconds": 3, "ini": "51\nlanding=guided\n",
        "vehicles": [ { "id": "plane", "model": "duster", "at": [4290, 3075, 341],
                        "heading": 90, "speed": 45, "vertical_speed": -8 } ],
        "player": { "vehicle": "plane", "seat": -1 },
        "events": [ { "at": 1.0, "control": 51 } ] })";
    sim::RunOptions options;
    std::optional<float> pitchRead;
    std::optional<float> firstWritten;
    options.watch = [&](const world::World&, const std::vector<host::NativeCall>& calls) {
        for (const host::NativeCall& call : calls) {
            if (call.hash == natives::GET_ENTITY_ROTATION.hash && !pitchRead) {
                pitchRead = std::bit_cast<float>(static_cast<std::uint32_t>(call.result[0]));
            } else if (call.hash == natives::SET_ENTITY_ROTATION.hash && !firstWritten) {
                firstWritten = call.floatArg(1);
            }
        }
    };
    summary = sim::runScenario(sim::parseScenario(scenario, "test.json"), out(), options);
    ASSERT_TRUE(pitchRead && firstWritten);
    ASSERT_GT(std::fabs(*pitchRead), 2.0f) << "the plane should not be level at the start";
    // One frame's roll rate (45 degrees a second) at most from where it was.
    EXPECT_NEAR(*firstWritten, *pitchRead, 1.0f);
}

} // namespace
