#include "sim/sensitivity/tornado_chart.h"

#include "sim/outputs/output_file.h"
#include "sim/outputs/plot.h"
#include "sim/outputs/svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace sim {
namespace {

constexpr double width = 1000.0;
constexpr double top = 84.0;
constexpr double rowHeight = 26.0;
constexpr double labelWidth = 200.0;
constexpr double panelGap = 40.0;
constexpr double panelWidth = (width - labelWidth - 3 * panelGap) / 2.0;

using Metric = std::function<std::optional<double>(const StudyOutcome&)>;

struct Panel {
    const char* title;
    double left;
    double highest; // the axis runs from 0 to this
    Metric metric;
    const char* format;
};

std::string formatted(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// One group's variations, and how far they move the landed share.
struct Row {
    std::string group;
    std::vector<const StudyOutcome*> variations;
    double swing = 0.0;
};

std::vector<Row> rowsBySwing(const std::vector<StudyOutcome>& outcomes) {
    std::vector<Row> rows;
    for (std::size_t i = 1; i < outcomes.size(); ++i) {
        const StudyOutcome& outcome = outcomes[i];
        auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& existing) {
            return existing.group == outcome.setting.group;
        });
        if (row == rows.end()) {
            rows.push_back({outcome.setting.group, {}, 0.0});
            row = rows.end() - 1;
        }
        row->variations.push_back(&outcome);
        row->swing =
            std::max(row->swing, std::abs(outcome.landedShare() - outcomes.front().landedShare()));
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.swing > b.swing; });
    return rows;
}

void drawPanel(Svg& svg, const Panel& panel, const std::vector<Row>& rows,
               const StudyOutcome& base) {
    const auto x = [&](double value) { return panel.left + value / panel.highest * panelWidth; };
    const double bottom = top + rowHeight * static_cast<double>(rows.size());
    svg.text(panel.left + panelWidth / 2.0, top - 30.0, panel.title, 13, "middle");
    const double step = roundStep(panel.highest, 5);
    for (double value = 0.0; value <= panel.highest + step * 1e-6; value += step) {
        svg.line(x(value), top - 6.0, x(value), bottom, "#ddd", 1);
        svg.text(x(value), top - 10.0, formatted(panel.format, value), 10, "middle", "#666");
    }
    const std::optional<double> baseValue = panel.metric(base);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double middle = top + rowHeight * (static_cast<double>(i) + 0.5);
        double low = baseValue.value_or(NAN);
        double high = low;
        const StudyOutcome* lowest = nullptr;
        const StudyOutcome* highest = nullptr;
        for (const StudyOutcome* variation : rows[i].variations) {
            if (const std::optional<double> value = panel.metric(*variation)) {
                if (lowest == nullptr || *value < *panel.metric(*lowest)) {
                    lowest = variation;
                }
                if (highest == nullptr || *value > *panel.metric(*highest)) {
                    highest = variation;
                }
                low = std::isnan(low) ? *value : std::min(low, *value);
                high = std::isnan(high) ? *value : std::max(high, *value);
            }
        }
        if (std::isnan(low)) {
            continue;
        }
        svg.rect(x(low), middle - 7.0, std::max(1.0, x(high) - x(low)), 14.0, "#9ecae1", "#3182bd");
        for (const StudyOutcome* variation : rows[i].variations) {
            if (const std::optional<double> value = panel.metric(*variation)) {
                svg.circle(x(*value), middle, 3.0, "#08519c");
            }
        }
        // One label a row, beside the bar: the setting at its lowest value and
        // the one at its highest, so that none runs into another.
        if (lowest != nullptr) {
            const std::string text =
                lowest == highest || *panel.metric(*lowest) == *panel.metric(*highest)
                    ? "all at " + formatted(panel.format, high)
                    : lowest->setting.value + " \u2192 " + highest->setting.value;
            const double right = x(high) + 8.0;
            if (right + textWidth(text, 9) <= panel.left + panelWidth + panelGap - 4.0) {
                svg.text(right, middle + 3.5, text, 9, "start", "#08519c");
            } else {
                svg.text(x(low) - 8.0, middle + 3.5, text, 9, "end", "#08519c");
            }
        }
    }
    if (baseValue) {
        svg.line(x(*baseValue), top - 6.0, x(*baseValue), bottom, "#d62728", 1.5,
                 "stroke-dasharray=\"4 3\"");
    }
}

} // namespace

void writeTornadoChart(const std::filesystem::path& file, const std::vector<StudyOutcome>& outcomes,
                       const std::string& title) {
    const std::vector<Row> rows = rowsBySwing(outcomes);
    const double height = top + rowHeight * static_cast<double>(rows.size()) + 40.0;
    Svg svg(width, height);
    svg.rect(0, 0, width, height, "white");
    svg.text(10, 20, title, 14);
    double highestSink = 1.0;
    for (const StudyOutcome& outcome : outcomes) {
        highestSink = std::max(highestSink, outcome.medianSink.value_or(0.0));
    }
    const double sinkStep = roundStep(highestSink, 5);
    highestSink = std::ceil(highestSink / sinkStep - 1e-9) * sinkStep;
    const Panel panels[] = {
        {"landed share", labelWidth + panelGap, 1.0,
         [](const StudyOutcome& outcome) { return std::optional(outcome.landedShare()); }, "%.2f"},
        {"median sink at first contact, m/s", labelWidth + 2 * panelGap + panelWidth, highestSink,
         [](const StudyOutcome& outcome) { return outcome.medianSink; }, "%.0f"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        svg.text(labelWidth + panelGap - 8.0,
                 top + rowHeight * (static_cast<double>(i) + 0.5) + 4.0, rows[i].group, 11, "end");
    }
    for (const Panel& panel : panels) {
        drawPanel(svg, panel, rows, outcomes.front());
    }
    svg.text(10, height - 14.0,
             "bars: the range over each guess's settings and the base; dashed: the base; beside a "
             "bar: the setting at its left end \u2192 the one at its right end",
             10, "start", "#666");
    OutputFile(file).write(svg.finish());
}

} // namespace sim
