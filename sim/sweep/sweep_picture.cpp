#include "sim/sweep/sweep_picture.h"

#include "host/world/terrain.h"
#include "sim/outputs/map_drawing.h"
#include "sim/outputs/output_file.h"

#include <map>

namespace sim {
namespace {

std::vector<std::pair<double, double>> pixels(const MapView& view,
                                              const std::vector<world::Vec3>& track) {
    std::vector<std::pair<double, double>> points;
    points.reserve(track.size());
    for (const world::Vec3& point : track) {
        points.emplace_back(view.x(point.x), view.y(point.y));
    }
    return points;
}

// Each verdict the runs came to, its colour and how many, in the scorecard's order.
void drawVerdictLegend(Svg& svg, const std::vector<SweepResult>& results, double x, double y) {
    double left = x;
    for (const VerdictRow& row : verdictRows) {
        int count = 0;
        for (const SweepResult& result : results) {
            count += result.card.verdict == row.verdict ? 1 : 0;
        }
        if (count == 0) {
            continue;
        }
        const std::string label = std::string(row.name) + " " + std::to_string(count);
        svg.rect(left, y - 9, 18, 10, verdictColour(row.verdict));
        svg.text(left + 22, y, label, 12);
        left += 22 + textWidth(label, 12) + 16;
    }
}

} // namespace

void writeSweepPicture(const std::filesystem::path& file, const std::vector<SweepResult>& results,
                       const std::string& title) {
    Bounds bounds = runwayBounds();
    for (const SweepResult& result : results) {
        bounds.include(result.run.start.x, result.run.start.y);
    }
    const double size = 900;
    const Box panel{20, 45, size, size};
    const MapView view(bounds.minX, bounds.minY, bounds.maxX, bounds.maxY, panel.left, panel.top,
                       panel.width, panel.height);
    Svg svg(size + 40, size + 150);
    svg.text(20, 28, title, 16);
    Labels labels(svg, panel);
    labels.keepClear({panel.left, panel.top + panel.height - 44, 150, 44}); // the scale bar
    svg.beginClip(panel.left, panel.top, panel.width, panel.height);
    drawGround(svg, view, world::Terrain{}, panel);
    drawRunways(svg, view, labels);
    // Landings first, so that the other verdicts stay visible on top.
    for (bool landed : {true, false}) {
        for (const SweepResult& result : results) {
            if (result.landed != landed) {
                continue;
            }
            const std::string colour = verdictColour(result.card.verdict);
            svg.polyline(pixels(view, result.track), colour, 1.2, "stroke-opacity=\"0.7\"");
            svg.circle(view.x(result.run.start.x), view.y(result.run.start.y), 3, colour, "#333");
        }
    }
    drawAirfieldNames(view, labels);
    svg.endClip();
    svg.rect(panel.left, panel.top, panel.width, panel.height, "none", "#bbb");
    drawScaleBar(svg, view, panel);

    std::map<int, std::pair<int, int>> tally; // airstrip → landed, runs
    for (const SweepResult& result : results) {
        auto& [landed, runs] = tally[result.run.airstrip];
        landed += result.landed ? 1 : 0;
        ++runs;
    }
    const double y = size + 70;
    drawVerdictLegend(svg, results, 20, y);
    std::string line = "landed, by airstrip: ";
    for (const auto& [airstrip, counts] : tally) {
        line += std::to_string(airstrip) + ": " + std::to_string(counts.first) + "/" +
                std::to_string(counts.second) + "   ";
    }
    svg.text(20, y + 22, line, 13);
    svg.text(20, y + 42,
             "each run's track in the colour of its verdict (scorecard.csv); dot: its start; "
             "arrow: the way landings go, to the bar at the landing end",
             12, "start", "#555");
    drawGroundLegend(svg, 20, y + 52);
    OutputFile(file).write(svg.finish());
}

} // namespace sim
