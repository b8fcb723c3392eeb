// Labels kept apart: however many share a point, none lies over another or
// over a mark, and none leaves its panel.

#include "sim/outputs/labels.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

const sim::Box panel{0, 0, 400, 300};

bool inside(const sim::Box& box) {
    return box.left >= panel.left && box.top >= panel.top &&
           box.left + box.width <= panel.left + panel.width &&
           box.top + box.height <= panel.top + panel.height;
}

TEST(LabelsTest, LabelsAtOnePointKeepClearOfOneAnotherAndOfTheMarks) {
    sim::Svg svg(400, 300);
    sim::Labels labels(svg, panel);
    // A mark at the point, and the point near the panel's corner.
    const sim::Box mark{385, 280, 10, 10};
    labels.keepClear(mark);
    std::vector<sim::Box> placed;
    for (const char* name : {"runway 6", "plane", "Los Santos International", "2", "clone-1"}) {
        const std::optional<sim::Box> box = labels.place(390, 285, {name}, 11);
        ASSERT_TRUE(box.has_value()) << name;
        placed.push_back(*box);
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_TRUE(inside(placed[i])) << i;
        EXPECT_FALSE(placed[i].overlaps(mark)) << i;
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(placed[i].overlaps(placed[j])) << i << " over " << j;
        }
    }
}

TEST(LabelsTest, ALabelWhoseMarkIsOffThePanelIsNotWritten) {
    sim::Svg svg(400, 300);
    sim::Labels labels(svg, panel);
    EXPECT_FALSE(labels.place(-20, 100, {"McKenzie Field"}, 13).has_value());
    EXPECT_EQ(svg.finish().find("McKenzie"), std::string::npos);
}

} // namespace
