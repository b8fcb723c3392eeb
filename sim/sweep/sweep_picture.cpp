#include "sim/sweep/sweep_picture.h"

#include "host/world/runways.h"
#include "sim/outputs/map_drawing.h"
#include "sim/outputs/output_file.h"

#include <map>

namespace sim {
namespace {

constexpr const char* landedColour = "#2e9d4a";
constexpr const char* failedColour = "#d23a2a";

std::vector<std::pair<double, double>> pixels(const MapView& view,
                                              const std::vector<world::Vec3>& track) {
    std::vector<std::pair<double, double>> points;
    points.reserve(track.size());
    for (const world::Vec3& point : track) {
        points.emplace_back(view.x(point.x), view.y(point.y));
    }
    return points;
}

} // namespace

void writeSweepPicture(const std::filesystem::path& file, const std::vector<SweepResult>& results,
                       const std::string& title) {
    Bounds bounds = runwayBounds();
    for (const SweepResult& result : results) {
        bounds.include(result.run.start.x, result.run.start.y);
    }
    const double size = 900;
    const MapView view(bounds.minX, bounds.minY, bounds.maxX, bounds.maxY, 20, 45, size, size);
    Svg svg(size + 40, size + 110);
    svg.text(20, 28, title, 16);
    svg.rect(20, 45, size, size, "#f6f4ee", "#bbb");
    drawRunways(svg, view);
    // Failures last, so that they stay visible on top.
    for (bool landed : {true, false}) {
        for (const SweepResult& result : results) {
            if (result.landed != landed) {
                continue;
            }
            const char* colour = landed ? landedColour : failedColour;
            svg.polyline(pixels(view, result.track), colour, 1.0, "stroke-opacity=\"0.55\"");
            svg.circle(view.x(result.run.start.x), view.y(result.run.start.y), 3, colour);
        }
    }
    std::map<int, std::pair<int, int>> tally; // airstrip → landed, runs
    for (const SweepResult& result : results) {
        auto& [landed, runs] = tally[result.run.airstrip];
        landed += result.landed ? 1 : 0;
        ++runs;
    }
    double y = size + 75;
    std::string line = "landed: ";
    for (const auto& [airstrip, counts] : tally) {
        line += std::to_string(airstrip) + ": " + std::to_string(counts.first) + "/" +
                std::to_string(counts.second) + "   ";
    }
    svg.text(20, y, line, 13);
    svg.text(20, y + 20, "green: landed; red: any other verdict (scorecard.csv); dot: the start",
             12, "start", "#555");
    OutputFile(file).write(svg.finish());
}

} // namespace sim
