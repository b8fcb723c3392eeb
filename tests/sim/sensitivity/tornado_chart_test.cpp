// sensitivity.svg read back: one row a varied guess, the one that moves the
// landed share most at the top; each bar spans the base and the guess's
// settings on its panel's axis, each setting a point labelled with its value,
// the base a dashed line. Positions are read against the axes' own tick labels.

#include "sim/sensitivity/tornado_chart.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/svg_reading.h"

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
                          std::optional<double> sink) {
    sim::StudyOutcome made;
    made.setting.group = group;
    made.setting.label = std::string(group) + "-" + value;
    made.setting.value = value;
    made.runs = 10;
    made.landed = landed;
    made.contacts = sink ? 10 : 0;
    made.medianSink = sink;
    return made;
}

using TornadoChartTest = testing_support::PluginTest;

TEST_F(TornadoChartTest, EachBarSpansTheBaseAndItsSettingsOnItsAxis) {
    // The base lands 5 of 10 at 2 m/s; "a" moves the share by 0.4, "b" by 0.1.
    const std::vector<sim::StudyOutcome> outcomes = {
        outcome("base", "", 5, 2.0), outcome("b", "x", 6, 6.5), outcome("a", "0.1", 9, 1.0),
        outcome("a", "0.9", 4, 3.0)};
    const std::filesystem::path file = workDirectory / "sensitivity.svg";
    sim::writeTornadoChart(file, outcomes, "the title");
    const SvgPicture chart = testing_support::readSvg(readFile(file.string()));

    const SvgText& rowA = chart.text("a");
    const SvgText& rowB = chart.text("b");
    EXPECT_LT(rowA.y, rowB.y) << "the guess that moves the share most comes first";
    chart.text("the title");

    // Each panel's axis, from its first and last tick labels; the sink axis
    // runs to the highest median sink rounded up to 4 m/s.
    const testing_support::TickAxis landed{chart.text("0.00").x, 0.0, chart.text("1.00").x, 1.0};
    const testing_support::TickAxis sink{chart.text("0").x, 0.0, chart.text("8").x, 8.0};
    ASSERT_LT(landed.lastAt, sink.firstAt);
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
    const Expected bars[] = {{"a, landed", rowA, landed, 0.4, 0.9},
                             {"b, landed", rowB, landed, 0.5, 0.6},
                             {"a, sink", rowA, sink, 1.0, 3.0},
                             {"b, sink", rowB, sink, 2.0, 6.5}};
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
                EXPECT_NEAR(bar.x + bar.width, expected.axis.at(expected.high), 0.15);
                EXPECT_NEAR(bar.y + bar.height / 2, middle, 0.1);
            }
        }
        EXPECT_TRUE(found);
    }

    // A point a setting on each panel, on its row's middle; each row's label
    // names the setting at its lowest and at its highest value, or the one
    // value all share.
    ASSERT_EQ(chart.circles.size(), 6U);
    for (const testing_support::SvgCircle& point : chart.circles) {
        const double fromA = std::abs(point.y - (rowA.y - nameBaselineBelowMiddle));
        const double fromB = std::abs(point.y - (rowB.y - nameBaselineBelowMiddle));
        EXPECT_LT(std::min(fromA, fromB), 0.1) << point.x;
    }
    chart.text("0.9 \u2192 0.1");
    chart.text("all at 0.60");
    std::vector<double> baseLines;
    for (const testing_support::SvgLine& line : chart.lines) {
        if (line.dashed) {
            baseLines.push_back(line.x1);
        }
    }
    ASSERT_EQ(baseLines.size(), 2U);
    EXPECT_NEAR(baseLines[0], landed.at(0.5), 0.1);
    EXPECT_NEAR(baseLines[1], sink.at(2.0), 0.1);
}

} // namespace
