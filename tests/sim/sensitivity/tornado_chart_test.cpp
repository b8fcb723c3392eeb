// sensitivity.svg read back: one row a varied guess, the one that moves the
// landed share most at the top; each bar spans the base and the guess's
// settings on its panel's axis, each setting a point labelled with its value,
// the base a dashed line. Positions are read against the axes' own tick labels.

#include "sim/sensitivity/tornado_chart.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/svg_reading.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing_support::SvgPicture;
using testing_support::SvgRect;
using testing_support::SvgText;

// A row's name sits on its baseline this far below the row's middle, where
// the chart writes its 11 px text so that it reads as centred.
constexpr double nameBaselineBelowMiddle = 4.0;

sim::StudyOutcome outcome(const char* group, const char* value, int landed,
                          std::optional<double> sink, int wrecked = 2) {
    sim::StudyOutcome made;
    made.setting.group = group;
    made.setting.label = std::string(group) + "-" + value;
    made.setting.value = value;
    made.runs = 10;
    made.landed = landed;
    made.contacts = sink ? 10 : 0;
    made.medianSink = sink;
    made.wrecked = wrecked;
    return made;
}

using TornadoChartTest = testing_support::PluginTest;

TEST_F(TornadoChartTest, EachBarSpansTheBaseAndItsSettingsOnItsAxis) {
    // The base lands 5 of 10 at 2 m/s and wrecks 2; "a" moves the share by
    // 0.4 and wrecks 3 at 0.9, "b" moves the share by 0.1.
    const std::vector<sim::StudyOutcome> outcomes = {
        outcome("base", "", 5, 2.0), outcome("b", "x", 6, 6.5), outcome("a", "0.1", 9, 1.0),
        outcome("a", "0.9", 4, 3.0, 3)};
    const std::filesystem::path file = workDirectory / "sensitivity.svg";
    sim::writeTornadoChart(file, outcomes, "the title", "default");
    const SvgPicture chart = testing_support::readSvg(readFile(file.string()));

    const SvgText& rowA = chart.text("a");
    const SvgText& rowB = chart.text("b");
    EXPECT_LT(rowA.y, rowB.y) << "the guess that moves the share most comes first";
    chart.text("the title, default landing");

    // Each panel's axis, from its first and last tick labels; the sink axis
    // runs to the highest median sink rounded up to 4 m/s.
    const testing_support::TickAxis landed{chart.text("0.00").x, 0.0, chart.text("1.00").x, 1.0};
    const testing_support::TickAxis sink{chart.text("0").x, 0.0, chart.text("8").x, 8.0};
    // The wrecks' axis, right of the sink's, runs to the most wrecked: 3.
    const testing_support::TickAxis wrecked{chart.textsSaying("0").back().x, 0.0, chart.text("3").x,
                                            3.0};
    ASSERT_LT(landed.lastAt, sink.firstAt);
    ASSERT_LT(sink.lastAt, wrecked.firstAt);
    // Each axis rises to the right, as a reader takes it to.
    EXPECT_LT(landed.firstAt, landed.lastAt);
    EXPECT_LT(sink.firstAt, sink.lastAt);

    // Each bar spans its row's range on its panel, centred on its row's name.
    struct Expected {
        const char* name;
        const SvgText& row;
        const testing_support::TickAxis& axis;
        double low, high;
    };
    const Expected bars[] = {
        {"a, landed", rowA, landed, 0.4, 0.9},   {"b, landed", rowB, landed, 0.5, 0.6},
        {"a, sink", rowA, sink, 1.0, 3.0},       {"b, sink", rowB, sink, 2.0, 6.5},
        {"a, wrecked", rowA, wrecked, 2.0, 3.0}, {"b, wrecked", rowB, wrecked, 2.0, 2.0}};
    const std::vector<SvgRect> drawn = chart.rectsFilled("#9ecae1");
    ASSERT_EQ(drawn.size(), std::size(bars));
    for (const Expected& expected : bars) {
        SCOPED_TRACE(expected.name);
        const double middle = expected.row.y - nameBaselineBelowMiddle;
        bool found = false;
        for (const SvgRect& bar : drawn) {
            const bool onAxis =
                bar.x >= expected.axis.firstAt - 0.1 && bar.x <= expected.axis.lastAt;
            const bool onRow =
                std::abs(bar.y + bar.height / 2 - middle) < std::abs(rowA.y - rowB.y) / 2;
            if (onAxis && onRow) {
                found = true;
                EXPECT_NEAR(bar.x, expected.axis.at(expected.low), 0.1);
                // A bar of no range is a pixel wide, so that it shows.
                EXPECT_NEAR(
                    bar.x + bar.width,
                    std::max(expected.axis.at(expected.high), expected.axis.at(expected.low) + 1.0),
                    0.15);
                EXPECT_NEAR(bar.y + bar.height / 2, middle, 0.1);
            }
        }
        EXPECT_TRUE(found);
    }

    // A point a setting on each panel, on its row's middle; each row's label
    // names the settings at the bar's left end and at its right, the base
    // among them, or the one value all, the base too, share.
    ASSERT_EQ(chart.circles.size(), 9U);
    for (const testing_support::SvgCircle& point : chart.circles) {
        const double fromA = std::abs(point.y - (rowA.y - nameBaselineBelowMiddle));
        const double fromB = std::abs(point.y - (rowB.y - nameBaselineBelowMiddle));
        EXPECT_LT(std::min(fromA, fromB), 0.1) << point.x;
    }
    const struct {
        const char* label;
        std::size_t rows;
    } labels[] = {{"0.9 \u2192 0.1", 1},
                  {"0.1 \u2192 0.9", 1},
                  {"base/0.1 \u2192 0.9", 1},
                  {"base \u2192 x", 2},
                  {"all at 2", 1}};
    for (const auto& expected : labels) {
        EXPECT_EQ(chart.textsSaying(expected.label).size(), expected.rows) << expected.label;
    }
    std::vector<double> baseLines;
    for (const testing_support::SvgLine& line : chart.lines) {
        if (line.dashed) {
            baseLines.push_back(line.x1);
        }
    }
    ASSERT_EQ(baseLines.size(), 3U);
    EXPECT_NEAR(baseLines[0], landed.at(0.5), 0.1);
    EXPECT_NEAR(baseLines[1], sink.at(2.0), 0.1);
    EXPECT_NEAR(baseLines[2], wrecked.at(2.0), 0.1);
}

// A study whose shares are all small gets an axis that spreads them out: one
// that runs to about its largest value, not to 1.
TEST_F(TornadoChartTest, TheLandedAxisFitsSmallShares) {
    std::vector<sim::StudyOutcome> outcomes = {outcome("base", "", 0, 2.0),
                                               outcome("a", "1", 0, 2.0)};
    outcomes[1].runs = 30;
    outcomes[1].landed = 1; // 0.033
    const std::filesystem::path file = workDirectory / "sensitivity.svg";
    sim::writeTornadoChart(file, outcomes, "the title", "default");
    const SvgPicture chart = testing_support::readSvg(readFile(file.string()));
    const testing_support::TickAxis landed{chart.text("0.00").x, 0.0, chart.text("0.04").x, 0.04};
    EXPECT_TRUE(chart.textsSaying("1.00").empty()) << "the axis still runs to 1";
    chart.text("base \u2192 1");
    const std::vector<SvgRect> bars = chart.rectsFilled("#9ecae1");
    ASSERT_FALSE(bars.empty());
    EXPECT_NEAR(bars.front().x + bars.front().width, landed.at(1.0 / 30.0), 0.15);
}

} // namespace
