// sensitivity.svg read back: one row a varied guess, the one that moves the
// landed share most at the top; each bar spans the base and the guess's
// settings on its panel's axis, each setting a point labelled with its value,
// the base a dashed line. Positions are read against the axes' own tick labels.

#include "sim/sensitivity/tornado_chart.h"
#include "tests/support/plugin_fixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace {

struct Text {
    double x, y;
    std::string content;
};
struct Box {
    double x, y, width, height;
};

struct Chart {
    std::vector<Text> texts;
    std::vector<Box> bars;
    std::vector<double> baseLines; // x of each dashed line
    std::vector<std::pair<double, double>> points;

    const Text& text(const std::string& content) const {
        for (const Text& text : texts) {
            if (text.content == content) {
                return text;
            }
        }
        ADD_FAILURE() << "no text " << content;
        return texts.front();
    }
};

Chart readChart(const std::string& svg) {
    Chart chart;
    const std::regex text(R"re(<text x="([-\d.]+)" y="([-\d.]+)"[^>]*>([^<]*)</text>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator();
         ++it) {
        chart.texts.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
    }
    const std::regex bar(
        R"re(<rect x="([-\d.]+)" y="([-\d.]+)" width="([-\d.]+)" height="([-\d.]+)" fill="#9ecae1")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), bar); it != std::sregex_iterator();
         ++it) {
        chart.bars.push_back(
            {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    }
    const std::regex dashed(R"re(<line x1="([-\d.]+)"[^>]*stroke-dasharray)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), dashed);
         it != std::sregex_iterator(); ++it) {
        chart.baseLines.push_back(std::stod((*it)[1]));
    }
    const std::regex point(R"re(<circle cx="([-\d.]+)" cy="([-\d.]+)")re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), point);
         it != std::sregex_iterator(); ++it) {
        chart.points.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
    }
    return chart;
}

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
    const Chart chart = readChart(readFile(file.string()));

    const Text& rowA = chart.text("a");
    const Text& rowB = chart.text("b");
    EXPECT_LT(rowA.y, rowB.y) << "the guess that moves the share most comes first";
    chart.text("the title");

    // Each panel's axis, from its first and last tick labels; the sink axis
    // runs to the highest median sink rounded up to 4 m/s.
    struct Axis {
        double left, right, highest;
        double at(double value) const { return left + (right - left) * value / highest; }
    };
    for (const char* tick : {"0.00", "1.00", "0", "8"}) {
        chart.text(tick);
    }
    const Axis landed{chart.text("0.00").x, chart.text("1.00").x, 1.0};
    const Axis sink{chart.text("0").x, chart.text("8").x, 8.0};
    ASSERT_LT(landed.right, sink.left);

    struct Expected {
        const char* name;
        const Text& row;
        const Axis& axis;
        double low, high;
    };
    const Expected bars[] = {{"a, landed", rowA, landed, 0.4, 0.9},
                             {"b, landed", rowB, landed, 0.5, 0.6},
                             {"a, sink", rowA, sink, 1.0, 3.0},
                             {"b, sink", rowB, sink, 2.0, 6.5}};
    ASSERT_EQ(chart.bars.size(), std::size(bars));
    for (const Expected& expected : bars) {
        SCOPED_TRACE(expected.name);
        bool found = false;
        for (const Box& bar : chart.bars) {
            const bool onAxis = bar.x >= expected.axis.left - 0.1 && bar.x <= expected.axis.right;
            const bool onRow =
                std::abs(bar.y + bar.height / 2 - expected.row.y) < std::abs(rowA.y - rowB.y) / 2;
            if (onAxis && onRow) {
                found = true;
                EXPECT_NEAR(bar.x, expected.axis.at(expected.low), 0.1);
                EXPECT_NEAR(bar.x + bar.width, expected.axis.at(expected.high), 0.15);
            }
        }
        EXPECT_TRUE(found);
    }

    // A point a setting on each panel; each row's label names the setting at
    // its lowest and at its highest value, or the one value all share.
    ASSERT_EQ(chart.points.size(), 6U);
    chart.text("0.9 \u2192 0.1");
    chart.text("all at 0.60");
    ASSERT_EQ(chart.baseLines.size(), 2U);
    EXPECT_NEAR(chart.baseLines[0], landed.at(0.5), 0.1);
    EXPECT_NEAR(chart.baseLines[1], sink.at(2.0), 0.1);
}

} // namespace
