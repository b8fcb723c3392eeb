// Labels kept apart: however many share a point, none lies over another or
// over a mark, and none leaves its panel.

#include "sim/outputs/labels.h"
#include "tests/support/svg_reading.h"

#include <algorithm>
#include <cmath>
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

// A label may reach its panel's edge but not cross it, on all four sides.
// Its first choice of place is right of its point, centred on it; the left
// edge is reached from the second, left of it, with the right taken.
TEST(LabelsTest, ALabelReachesEachEdgeOfItsPanelButDoesNotCrossIt) {
    // "abcde" at 12.5 px is 35 by 15, 6 from its point: no rounding at the edges.
    const double size = 12.5;
    const double gap = 6.0;
    ASSERT_EQ(sim::textWidth("abcde", size), 35.0);
    struct Row {
        const char* edge;
        double x, y;   // the point whose label just reaches the edge
        double dx, dy; // a step across the edge
        bool rightTaken;
        double left, top; // where that label goes
    };
    const Row rows[] = {
        {"right", 359.0, 150.0, 1.0, 0.0, false, 365.0, 142.5},
        {"bottom", 100.0, 292.5, 0.0, 1.0, false, 106.0, 285.0},
        {"top", 100.0, 7.5, 0.0, -1.0, false, 106.0, 0.0},
        {"left", 41.0, 150.0, -1.0, 0.0, true, 0.0, 142.5},
    };
    for (const Row& row : rows) {
        for (const double step : {0.0, 1.0}) {
            SCOPED_TRACE(std::string(row.edge) + (step > 0.0 ? ", across" : ", reaching"));
            sim::Svg svg(400, 300);
            sim::Labels labels(svg, panel);
            const double x = row.x + row.dx * step;
            const double y = row.y + row.dy * step;
            if (row.rightTaken) {
                labels.keepClear({x + gap, y - 10.0, 35.0, 20.0});
            }
            const std::optional<sim::Box> box = labels.place(x, y, {"abcde"}, size, "#222", gap);
            ASSERT_TRUE(box.has_value());
            EXPECT_TRUE(inside(*box)) << box->left << ", " << box->top;
            const bool there =
                box->left == row.left + row.dx * step && box->top == row.top + row.dy * step;
            EXPECT_EQ(there, step == 0.0) << box->left << ", " << box->top;
        }
    }
}

// Where nothing fits right, left or above its point, a label goes below it,
// clear of its mark; a box that only touches another's edge is not over it.
TEST(LabelsTest, ALabelGoesBelowWhenNothingElseFitsAndMayTouchAnother) {
    const sim::Box narrow{0, 0, 40, 300};
    const double size = 12.5; // "abcde": 35 by 15
    const double gap = 6.0;
    const sim::Box below{2.5, 11.0, 35.0, 15.0}; // under the point (20, 5)
    const struct {
        const char* name;
        std::optional<sim::Box> kept;
    } rows[] = {{"alone", std::nullopt},
                {"on a box beneath", sim::Box{2.5, 26.0, 35.0, 10.0}},
                {"under a box over the point", sim::Box{2.5, 1.0, 35.0, 10.0}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        sim::Svg svg(40, 300);
        sim::Labels labels(svg, narrow);
        labels.keepClear({17, 2, 6, 6}); // the mark
        if (row.kept) {
            labels.keepClear(*row.kept);
        }
        const std::optional<sim::Box> box = labels.place(20, 5, {"abcde"}, size, "#222", gap);
        ASSERT_TRUE(box.has_value());
        EXPECT_EQ(box->left, below.left);
        EXPECT_EQ(box->top, below.top);
    }
}

// A label pushed off its point by marks around it is tied to the point by a
// line, from just off the point to the label's nearest edge; one beside its
// point needs none.
TEST(LabelsTest, ALabelPushedAwayIsTiedToItsPoint) {
    const struct {
        const char* name;
        bool crowded;
    } cases[] = {{"free", false}, {"crowded", true}};
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.name);
        sim::Svg svg(400, 300);
        sim::Labels labels(svg, panel);
        if (shown.crowded) {
            labels.keepClear({160, 130, 80, 40}); // every near place around (200, 150)
        }
        const std::optional<sim::Box> box = labels.placeTied(200, 150, {"6"}, 12, "#111", 3.0);
        ASSERT_TRUE(box.has_value());
        const testing_support::SvgPicture picture = testing_support::readSvg(svg.finish());
        ASSERT_EQ(picture.lines.size(), shown.crowded ? 1U : 0U);
        if (!shown.crowded) {
            continue;
        }
        const testing_support::SvgLine& tie = picture.lines.front();
        EXPECT_NEAR(std::hypot(tie.x1 - 200, tie.y1 - 150), 3.0, 0.01) << "just off the point";
        const double nearestX = std::clamp(200.0, box->left, box->left + box->width);
        const double nearestY = std::clamp(150.0, box->top, box->top + box->height);
        EXPECT_NEAR(tie.x2, nearestX, 0.01);
        EXPECT_NEAR(tie.y2, nearestY, 0.01);
    }
}

} // namespace
