/*
 * Draws the sensitivity study's tornado chart as SVG. rowsBySwing groups the outcomes after the
 * base by their setting's group into rows and sorts them. Three panels share those rows: landed
 * share, median first-contact sink, and wrecked count. Each panel has its own axis from 0, fitted
 * to its largest value. In each row a bar spans the lowest to the highest value over the base and
 * that group's variations, with a dot for each variation, a label naming the settings at both
 * ends, and a dashed line at the base.
 */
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

constexpr double width = 1240.0;
constexpr double top = 84.0;
constexpr double rowHeight = 26.0;
constexpr double labelWidth = 200.0;
constexpr double panelGap = 40.0;
// The three panels share what is left after the label column and four gaps: (1240 − 200 − 160) / 3
// ≈ 293.3.
constexpr double panelWidth = (width - labelWidth - 4 * panelGap) / 3.0;

using Metric = std::function<std::optional<double>(const StudyOutcome&)>;

struct Panel {
    std::string title;
    double left;
    double highest; // the axis runs from 0 to this
    // May answer nothing, as the median sink does for a setting with no contacts; that setting
    // then draws no dot.
    Metric metric;
    int tickDecimals;  // at least; more where the step needs them
    int valueDecimals; // at least as many as the ticks
};

std::string formatted(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

int decimalsOf(double step) {
    // Gives the digits a step below 1 needs: 0.05 gives ceil(1.301) = 2, and 0.2 gives 1. The 1e-9
    // keeps an exact power such as 0.1 at 1 digit instead of 2 through rounding in log10.
    return step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
}

// An axis from 0 to the largest value, rounded up to a tick, so that the
// values spread over it however small they are; `least` where all are 0.
double fittedTop(const std::vector<StudyOutcome>& outcomes, const Metric& metric, double least) {
    double highest = 0.0;
    for (const StudyOutcome& outcome : outcomes) {
        // A missing value counts as 0.
        highest = std::max(highest, metric(outcome).value_or(0.0));
    }
    if (highest <= 0.0) {
        return least;
    }
    const double step = roundStep(highest, 5);
    // The 1e-9 keeps a largest value that already sits on a tick from being pushed one step
    // further.
    return std::ceil(highest / step - 1e-9) * step;
}

// One group's variations, and how far they move the landed share and the
// wrecked count.
struct Row {
    std::string group;
    std::vector<const StudyOutcome*> variations;
    // The largest absolute difference from the base's landed share over the group's variations.
    // For example, a base at 0.80 with variations at 0.70 and 0.85 gives 0.10.
    double swing = 0.0;
    int wreckSwing = 0;
};

// The guesses that move the landed share most first; among those that move it
// alike (often: not at all), those that move the wrecks most.
std::vector<Row> rowsBySwing(const std::vector<StudyOutcome>& outcomes) {
    std::vector<Row> rows;
    // outcomes must not be empty: the first outcome is the base, and only the outcomes after it
    // form rows.
    const StudyOutcome& base = outcomes.front();
    for (std::size_t i = 1; i < outcomes.size(); ++i) {
        const StudyOutcome& outcome = outcomes[i];
        auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& existing) {
            return existing.group == outcome.setting.group;
        });
        // Rows appear in the order their group first occurs, which is planStudy's order.
        if (row == rows.end()) {
            rows.push_back({outcome.setting.group, {}, 0.0, 0});
            row = rows.end() - 1;
        }
        row->variations.push_back(&outcome);
        row->swing = std::max(row->swing, std::abs(outcome.landedShare() - base.landedShare()));
        row->wreckSwing = std::max(row->wreckSwing, std::abs(outcome.wrecked - base.wrecked));
    }
    // The sort is stable, so groups with equal swings and equal wreck swings keep that order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.swing != b.swing ? a.swing > b.swing : a.wreckSwing > b.wreckSwing;
    });
    return rows;
}

// The settings at one end of a bar, the base among them by that name.
std::string endNames(const Panel& panel, const StudyOutcome& base, const Row& row, double end) {
    std::string names;
    const auto add = [&](const std::string& name) { names += (names.empty() ? "" : "/") + name; };
    // Exact equality holds because end was taken from these same metric values. An empty value
    // never equals end.
    if (panel.metric(base) == end) {
        add("base");
    }
    for (const StudyOutcome* variation : row.variations) {
        if (panel.metric(*variation) == end) {
            add(variation->setting.value);
        }
    }
    return names;
}

void drawPanel(Svg& svg, const Panel& panel, const std::vector<Row>& rows,
               const StudyOutcome& base) {
    // Maps 0 to highest onto the panel's width. highest is never 0 here, because fittedTop answers
    // 1.0 when every value is 0.
    const auto x = [&](double value) { return panel.left + value / panel.highest * panelWidth; };
    const double bottom = top + rowHeight * static_cast<double>(rows.size());
    svg.text(panel.left + panelWidth / 2.0, top - 30.0, panel.title, 13, "middle");
    // A count's ticks at whole numbers.
    const double step = std::max(roundStep(panel.highest, 5), panel.valueDecimals == 0 ? 1.0 : 0.0);
    const int tickDecimals = std::max(panel.tickDecimals, decimalsOf(step));
    // The step * 1e-6 tolerance keeps the top tick despite the rounding that builds up in the
    // repeated additions.
    for (double value = 0.0; value <= panel.highest + step * 1e-6; value += step) {
        svg.line(x(value), top - 6.0, x(value), bottom, "#ddd", 1);
        svg.text(x(value), top - 10.0, formatted(value, tickDecimals), 10, "middle", "#666");
    }
    const std::optional<double> baseValue = panel.metric(base);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const double middle = top + rowHeight * (static_cast<double>(i) + 0.5);
        // Both ends start at the base's value. They start at NaN when the base has none, and NaN
        // marks that no value has been seen yet.
        double low = baseValue.value_or(NAN);
        double high = low;
        for (const StudyOutcome* variation : rows[i].variations) {
            if (const std::optional<double> value = panel.metric(*variation)) {
                low = std::isnan(low) ? *value : std::min(low, *value);
                high = std::isnan(high) ? *value : std::max(high, *value);
            }
        }
        // A row with no value at all, from the base or any variation, draws nothing in this panel.
        if (std::isnan(low)) {
            continue;
        }
        // The bar is at least 1 unit wide, so a row whose values all coincide still shows a mark.
        svg.rect(x(low), middle - 7.0, std::max(1.0, x(high) - x(low)), 14.0, "#9ecae1", "#3182bd");
        for (const StudyOutcome* variation : rows[i].variations) {
            if (const std::optional<double> value = panel.metric(*variation)) {
                svg.circle(x(*value), middle, 3.0, "#08519c");
            }
        }
        // One label a row, beside the bar: the settings at its left end and
        // those at its right, the base among them, so that none runs into another.
        const int valueDecimals = std::max(panel.valueDecimals, tickDecimals);
        const std::string text = low == high ? "all at " + formatted(high, valueDecimals)
                                             : endNames(panel, base, rows[i], low) + " \u2192 " +
                                                   endNames(panel, base, rows[i], high);
        const double right = x(high) + 8.0;
        // The label goes right of the bar if it fits before the next panel, with 4 units to spare,
        // and otherwise ends just left of the bar.
        if (right + textWidth(text, 9) <= panel.left + panelWidth + panelGap - 4.0) {
            svg.text(right, middle + 3.5, text, 9, "start", "#08519c");
        } else {
            svg.text(x(low) - 8.0, middle + 3.5, text, 9, "end", "#08519c");
        }
    }
    // The dashed base line is drawn after the bars, so it lies over them.
    if (baseValue) {
        svg.line(x(*baseValue), top - 6.0, x(*baseValue), bottom, "#d62728", 1.5,
                 "stroke-dasharray=\"4 3\"");
    }
}

} // namespace

void writeTornadoChart(const std::filesystem::path& file, const std::vector<StudyOutcome>& outcomes,
                       const std::string& title, const std::string& landing) {
    const std::vector<Row> rows = rowsBySwing(outcomes);
    // The height grows by one row height per group, plus 40 for the footnote.
    const double height = top + rowHeight * static_cast<double>(rows.size()) + 40.0;
    Svg svg(width, height);
    svg.rect(0, 0, width, height, "white");
    svg.text(10, 20, title + ", " + landing + " landing", 14);
    const Metric landed = [](const StudyOutcome& outcome) {
        return std::optional(outcome.landedShare());
    };
    const Metric sink = [](const StudyOutcome& outcome) { return outcome.medianSink; };
    const Metric wrecked = [](const StudyOutcome& outcome) {
        return std::optional(static_cast<double>(outcome.wrecked));
    };
    // Each panel starts one gap plus one panel width after the previous one. All three fall back
    // to an axis up to 1.0 when their values are all 0. The decimals give landed-share ticks 2
    // digits and values 3; sink ticks 0 and values 1; wrecked counts 0 and 0.
    const Panel panels[] = {
        {"landed share", labelWidth + panelGap, fittedTop(outcomes, landed, 1.0), landed, 2, 3},
        {"median sink at first contact, m/s", labelWidth + 2 * panelGap + panelWidth,
         fittedTop(outcomes, sink, 1.0), sink, 0, 1},
        {"planes wrecked, of " + std::to_string(outcomes.front().runs),
         labelWidth + 3 * panelGap + 2 * panelWidth, fittedTop(outcomes, wrecked, 1.0), wrecked, 0,
         0},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Group names are right-aligned just left of the first panel, one per row, in the rows'
        // sorted order.
        svg.text(labelWidth + panelGap - 8.0,
                 top + rowHeight * (static_cast<double>(i) + 0.5) + 4.0, rows[i].group, 11, "end");
    }
    for (const Panel& panel : panels) {
        drawPanel(svg, panel, rows, outcomes.front());
    }
    svg.text(10, height - 14.0,
             "bars: the range over each guess's settings and the base; dashed: the base; beside a "
             "bar: the settings at its left end \u2192 those at its right end; each axis from 0 to "
             "its largest value",
             10, "start", "#666");
    OutputFile(file).write(svg.finish());
}

} // namespace sim
