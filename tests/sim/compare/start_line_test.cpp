// What compare prints before its errors: the recording's own frame rate when
// the recording read the clock, and where the world starts, on foot or in the
// vehicle with its heading, speed and climb. A reader checks the world's start
// against the game's by these lines.

#include "sim/compare/compare.h"
#include "tests/support/plugin_fixture.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

class CompareStartLine : public testing_support::PluginTest {};

TEST_F(CompareStartLine, SaysTheRecordedRateAndWhereTheWorldStarts) {
    struct Case {
        const char* name;
        const char* scenario;
        std::uint64_t firstTick;
        std::uint64_t lastTick;
        std::uint64_t tickFrames;
        const char* said; // the lines before the errors, after the first
    };
    const Case cases[] = {
        {"on foot, the clock read 30 times a second",
         R"({ "seconds": 0.5, "player": { "at": [12.5, -34.5, 6] } })", 1000, 2000, 30,
         "recorded: 30 frames at 30.0 frames a second; the world runs at 60\n"
         "start: the player on foot at (12.5, -34.5, 6.0)\n"},
        {"in a plane, the clock read but no frame counted", R"({ "seconds": 0.5,
            "vehicles": [ { "id": "plane", "model": "trainer", "at": [12.5, -34.5, 506],
                            "heading": 90, "speed": 50, "vertical_speed": -2.5 } ],
            "player": { "vehicle": "plane", "seat": -1 } })",
         1000, 2000, 0,
         "start: trainer at (12.5, -34.5, 506.0), heading 90.0, 50.0 m/s, -2.50 m/s up\n"},
        {"the clock never moved", R"({ "seconds": 0.5, "player": { "at": [1, 2, 3] } })", 1000,
         1000, 30, "start: the player on foot at (1.0, 2.0, 3.0)\n"},
    };
    int folder = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::filesystem::path out = workDirectory / std::to_string(++folder);
        std::filesystem::create_directories(out);
        sim::ComparisonStart start{workDirectory / "game.vrec", {}, {}, {}, {}};
        start.scenario = sim::parseScenario(row.scenario, "start.json");
        for (std::uint64_t frame = 1; frame <= 30; ++frame) {
            start.game.positions[frame] = {1, 2, 3};
        }
        start.game.frames = 30;
        start.game.firstTick = row.firstTick;
        start.game.lastTick = row.lastTick;
        start.game.tickFrames = row.tickFrames;

        testing::internal::CaptureStdout();
        EXPECT_EQ(sim::compareRecording(start, out), sim::ExitStatus::done);
        const std::string said = testing::internal::GetCapturedStdout();
        const std::string heading =
            (workDirectory / "game.vrec").string() + " held against the world\n";
        ASSERT_EQ(said.substr(0, heading.size()), heading);
        EXPECT_EQ(said.substr(heading.size(), std::string(row.said).size()), row.said);
    }
}

} // namespace
