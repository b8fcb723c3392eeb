// What compare prints after its start lines: the error over the recorded
// frames, when the world's vehicle went and when the tracks first parted, and
// each phase's start in each, as times at the run's frame rate. A phase one
// side never reached reads "-"; the line saying there were no phases comes
// only when there were none.

#include "sim/compare/compare_outputs.h"

#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The text with each run of spaces made one: what a line says, not how its
// columns line up.
std::string squeezed(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c != ' ' || out.empty() || out.back() != ' ') {
            out += c;
        }
    }
    return out;
}

TEST(CompareSummaryText, SaysEachFigureAsTimesAtTheFrameRate) {
    using Frame = std::optional<std::uint64_t>;
    struct Row {
        const char* name;
        double frameSeconds;
        double meanError;
        double worstError;
        Frame firstBeyond;
        Frame firstGone;
        std::size_t goneFrames;
        std::vector<sim::PhasePair> phases;
        std::vector<std::string> said;
        std::vector<std::string> unsaid;
    };
    const Row rows[] = {
        {"no phases, never apart",
         1.0 / 60.0,
         1.25,
         2.5,
         {},
         {},
         0,
         {},
         {"position error over 3 recorded frames: mean 1.25 m, worst 2.50 m\n",
          "first beyond 25 m: never\n", "phases: the plugin gave no vehicle task in either\n"},
         {"gone", "phase 1"}},
        {"a phase in both, apart from 1.5 s at 30 frames a second",
         1.0 / 30.0,
         30.0,
         40.0,
         45,
         {},
         0,
         {{"TASK_VEHICLE_DRIVE_TO_COORD", 15, 30}},
         {"first beyond 25 m: 1.50 s\n",
          "phase 1 TASK_VEHICLE_DRIVE_TO_COORD game 0.50 s world 1.00 s\n"},
         {"no vehicle task", "never", "gone", "phase 2"}},
        {"a phase the world never began",
         1.0 / 60.0,
         0.0,
         0.0,
         {},
         {},
         0,
         {{"TASK_VEHICLE_DRIVE_TO_COORD", 15, 30}, {"TASK_PLANE_MISSION", 60, {}}},
         {"phase 1 TASK_VEHICLE_DRIVE_TO_COORD game 0.25 s world 0.50 s\n",
          "phase 2 TASK_PLANE_MISSION game 1.00 s world -\n"},
         {"no vehicle task"}},
        {"a phase the game never began",
         1.0 / 60.0,
         0.0,
         0.0,
         {},
         {},
         0,
         {{"TASK_PLANE_MISSION", {}, 90}},
         {"phase 1 TASK_PLANE_MISSION game - world 1.50 s\n"},
         {"no vehicle task"}},
        {"the world's vehicle gone, then apart",
         1.0 / 60.0,
         12.0,
         60.0,
         130,
         120,
         30,
         {},
         {"the world's vehicle gone from 2.00 s: 30 frames counted at where it was last\n",
          "first beyond 25 m: 2.17 s\n"},
         {"never"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sim::Comparison comparison;
        comparison.frames.resize(3);
        comparison.meanError = row.meanError;
        comparison.worstError = row.worstError;
        comparison.firstBeyond = row.firstBeyond;
        comparison.firstGone = row.firstGone;
        comparison.goneFrames = row.goneFrames;
        comparison.phases = row.phases;
        const std::string text = squeezed(sim::describeComparison(comparison, row.frameSeconds));
        for (const std::string& line : row.said) {
            EXPECT_NE(text.find(line), std::string::npos) << line << "in:\n" << text;
        }
        for (const std::string& words : row.unsaid) {
            EXPECT_EQ(text.find(words), std::string::npos) << words << " in:\n" << text;
        }
    }
}

} // namespace
