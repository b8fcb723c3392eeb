/*
 * Draws band.svg: a histogram of worlds by planes landed with the 5th, median and 95th percentiles
 * marked, and two panels of bars giving each drawn guess's rank correlation with the landed and
 * the wrecked counts. writeBandPicture gathers the landed counts, sizes the canvas to the taller
 * of the histogram and the bar rows, then draws the histogram and the dependence panels. Both bar
 * panels share one guess order from guessesByStrength and one column of labels. Where the chance
 * band is missing or wider than rankableChance, a warning says the worlds are too few to rank the
 * guesses.
 */
#include "sim/band/band_picture.h"

#include "sim/outputs/output_file.h"
#include "sim/outputs/svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sim {
namespace {

// Layout in SVG units: the histogram spans x 50 to 390, the labels end at 585, and the two bar
// panels start 40 beyond, each 260 wide, so the second ends at 1185 within the 1210 canvas.
constexpr double canvasWidth = 1210.0;
constexpr double panelTop = 90.0;
constexpr double histogramLeft = 50.0;
constexpr double histogramWidth = 340.0;
constexpr double histogramHeight = 300.0;
constexpr double labelsRight = 585.0;
constexpr double barsWidth = 260.0;
constexpr double barsGap = 40.0;
constexpr double barRow = 20.0;
constexpr const char* betterFill = "#a1d99b";
constexpr const char* worseFill = "#fc9272";
// Beyond this, chance alone moves a rank correlation too far to rank the
// guesses by it: under 44 worlds.
constexpr double rankableChance = 0.3;

std::string formatted(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// One bar per landed count from 0 to the largest seen, its height scaled so the most common count
// fills histogramHeight; the counts index worldsAt directly, so they must not be negative.
void drawHistogram(Svg& svg, const std::vector<int>& landed, const Spread& spread, int runs) {
    const int most = *std::max_element(landed.begin(), landed.end());
    std::vector<int> worldsAt(static_cast<std::size_t>(most) + 1, 0);
    for (const int count : landed) {
        ++worldsAt[static_cast<std::size_t>(count)];
    }
    const int tallest = *std::max_element(worldsAt.begin(), worldsAt.end());
    const double bottom = panelTop + histogramHeight;
    // Each count gets one slot with its bar centred: with most at 9 the slot is about 34 wide and
    // count 0 sits at x 67.
    const double slot = histogramWidth / static_cast<double>(most + 1);
    const auto x = [&](double count) { return histogramLeft + (count + 0.5) * slot; };
    svg.text(histogramLeft + histogramWidth / 2.0, panelTop - 50.0,
             "worlds by planes landed (of " + std::to_string(runs) + " a world)", 13, "middle");
    svg.line(histogramLeft, bottom, histogramLeft + histogramWidth, bottom, "#666", 1);
    for (std::size_t count = 0; count < worldsAt.size(); ++count) {
        const double height = histogramHeight * worldsAt[count] / tallest;
        svg.rect(x(static_cast<double>(count)) - slot * 0.4, bottom - height, slot * 0.8, height,
                 "#9ecae1", "#3182bd");
    }
    // No more than about ten axis labels: with most at 34, every 3rd count is labelled.
    const int step = std::max(1, (most + 1) / 10);
    for (int count = 0; count <= most; count += step) {
        svg.text(x(count), bottom + 14.0, std::to_string(count), 10, "middle", "#666");
    }
    svg.text(histogramLeft - 6.0, panelTop + 4.0, std::to_string(tallest), 10, "end", "#666");
    svg.text(histogramLeft + histogramWidth / 2.0, bottom + 34.0,
             std::to_string(spread.aboveZero) + " of " + std::to_string(landed.size()) +
                 " worlds land any plane",
             12, "middle");
    svg.text(histogramLeft - 6.0, bottom, "0", 10, "end", "#666");
    const struct {
        const char* name;
        double value;
    } marks[] = {{"5th", spread.fifth}, {"median", spread.median}, {"95th", spread.ninetyFifth}};
    // A label a row, one row clear of the next; percentiles at one value share a
    // label (at the defaults all three lie at 0).
    int row = 0;
    for (std::size_t i = 0; i < std::size(marks);) {
        std::string label = marks[i].name;
        std::size_t next = i + 1;
        // Only neighbours can be equal, since the 5th, median and 95th percentiles never fall in
        // that order.
        for (; next < std::size(marks) && marks[next].value == marks[i].value; ++next) {
            label += std::string(", ") + marks[next].name;
        }
        // Marks sit on the count scale, so a percentile between two counts, such as 2.5, falls
        // between their bars.
        const double at = x(marks[i].value);
        svg.line(at, panelTop - 8.0, at, bottom, "#d62728", 1.5, "stroke-dasharray=\"4 3\"");
        svg.text(at, panelTop - 10.0 - 13.0 * row, label + " " + formatted("%.1f", marks[i].value),
                 10, "middle", "#d62728");
        ++row;
        i = next;
    }
}

// One panel of bars: each guess's rank correlation with one count, in `order`;
// green where the guess rising goes with the better outcome (`moreIsBetter`:
// more of the count), red with the worse, on either panel alike.
void drawCorrelations(Svg& svg, double left, const std::string& title, std::size_t count,
                      bool moreIsBetter, const std::vector<std::size_t>& order,
                      const BandReport& report) {
    const double bottom = panelTop + barRow * static_cast<double>(order.size());
    // Maps -1..1 onto the panel's width: rho 0.5 lands three quarters across, at left + 195.
    const auto x = [left](double rho) { return left + (rho + 1.0) / 2.0 * barsWidth; };
    svg.text(left + barsWidth / 2.0, panelTop - 30.0, title, 13, "middle");
    // The grey band behind the bars spans where chance alone puts a correlation.
    if (report.chance) {
        svg.rect(x(-*report.chance), panelTop - 4.0, x(*report.chance) - x(-*report.chance),
                 bottom - panelTop + 8.0, "#eeeeee");
    }
    for (const double tick : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
        svg.line(x(tick), panelTop - 6.0, x(tick), bottom, tick == 0.0 ? "#666" : "#ddd", 1);
        svg.text(x(tick), panelTop - 10.0, formatted("%.1f", tick), 10, "middle", "#666");
    }
    for (std::size_t row = 0; row < order.size(); ++row) {
        const double middle = panelTop + barRow * (static_cast<double>(row) + 0.5);
        if (const std::optional<double> rho = report.dependence[order[row]][count]) {
            const double from = std::min(x(0.0), x(*rho));
            // The colour follows the outcome, not the sign: on the wrecked panel a positive rho is
            // red. A rho of exactly 0 counts as worse on the landed panel and better on the
            // wrecked one.
            const bool better = (*rho > 0.0) == moreIsBetter;
            // At least 1 wide so a tiny correlation still shows; the value label sits just beyond
            // the bar's far end.
            svg.rect(from, middle - 6.0, std::max(1.0, std::abs(x(*rho) - x(0.0))), 12.0,
                     better ? betterFill : worseFill, better ? "#31a354" : "#de2d26");
            svg.text(*rho < 0.0 ? x(*rho) - 4.0 : x(*rho) + 4.0, middle + 4.0,
                     formatted("%.2f", *rho), 9, *rho < 0.0 ? "end" : "start", "#444");
        } else {
            svg.text(x(0.0) + 4.0, middle + 4.0, "none: the count never varies", 9, "start",
                     "#888");
        }
    }
}

// The guess names, right-aligned at labelsRight, label the rows of both panels.
void drawDependence(Svg& svg, const BandDraw& draw, const BandReport& report) {
    const std::vector<std::size_t> order = guessesByStrength(report);
    for (std::size_t row = 0; row < order.size(); ++row) {
        svg.text(labelsRight, panelTop + barRow * (static_cast<double>(row) + 0.5) + 4.0,
                 draw.guesses[order[row]].name, 11, "end");
    }
    drawCorrelations(svg, labelsRight + barsGap, "rank correlation with the planes landed",
                     report.landed, true, order, report);
    drawCorrelations(svg, labelsRight + 2.0 * barsGap + barsWidth, "... with the planes wrecked",
                     report.wrecked, false, order, report);
}

} // namespace

void writeBandPicture(const std::filesystem::path& file, const BandDraw& draw,
                      const std::vector<WorldCounts>& worlds, const BandReport& report,
                      const std::string& title, const std::string& landing) {
    std::vector<int> landed;
    landed.reserve(worlds.size());
    for (const WorldCounts& world : worlds) {
        landed.push_back(world.counts[report.landed]);
    }
    const double rows = barRow * static_cast<double>(draw.guesses.size());
    // Tall enough for the histogram and its labels or for one row per guess, whichever is more,
    // plus room for the notes at the bottom.
    const double height = panelTop + std::max(histogramHeight + 20.0, rows) + 50.0;
    Svg svg(canvasWidth, height);
    svg.text(10, 20, title + ", " + landing + " landing", 14);
    // The runs per world are read from the first world, and the histogram takes the largest landed
    // count, so `worlds` must not be empty.
    drawHistogram(svg, landed, report.spreads[report.landed], worlds.front().runs);
    drawDependence(svg, draw, report);
    // Fewer than three worlds give no chance value at all; from three to 43 worlds it exceeds
    // rankableChance.
    if (!report.chance || *report.chance > rankableChance) {
        char warning[160];
        std::snprintf(
            warning, sizeof warning,
            "only %zu worlds: chance alone reaches %s, too few to rank the guesses", worlds.size(),
            report.chance ? formatted("\u00b1%.2f", *report.chance).c_str() : "any correlation");
        svg.text(labelsRight + barsGap, height - 34.0, warning, 12, "start", "#b00");
    }
    svg.text(10, height - 14.0,
             "grey: where chance alone puts a rank correlation 19 times in 20; above 0: more "
             "planes as the guess rises (a reading: at its second value; the frame rate: faster); "
             "green: more landed or fewer wrecked, red: the worse",
             10, "start", "#666");
    OutputFile(file).write(svg.finish());
}

} // namespace sim
