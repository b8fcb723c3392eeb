#include "sim/outputs/map_drawing.h"

#include "host/world/runways.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

constexpr int colourSteps = 24;

int stepOf(double height, double topHeight) {
    return static_cast<int>(std::clamp(height / topHeight, 0.0, 1.0) * colourSteps);
}

} // namespace

void Bounds::include(double x, double y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

Bounds runwayBounds() {
    Bounds bounds;
    for (const world::Runway& runway : world::runways()) {
        bounds.include(runway.start.x, runway.start.y);
        bounds.include(runway.end.x, runway.end.y);
    }
    return bounds;
}

void drawRunways(Svg& svg, const MapView& view) {
    for (const world::Runway& runway : world::runways()) {
        svg.line(view.x(runway.start.x), view.y(runway.start.y), view.x(runway.end.x),
                 view.y(runway.end.y), "#777", std::max(3.0, view.pixels(45.0)),
                 "stroke-linecap=\"butt\"");
    }
    // Labels beside the start point, pushed away from the runway's own direction.
    for (const world::Runway& runway : world::runways()) {
        const world::Vec3 along = world::forward(world::headingTo(runway.end, runway.start));
        const double x = view.x(runway.start.x) + along.x * 12.0;
        const double y = view.y(runway.start.y) - along.y * 12.0 + 4.0;
        svg.text(x, y, std::to_string(runway.id), 12, "middle", "#333");
    }
}

void drawTrackByHeight(Svg& svg, const MapView& view, const std::vector<TrackSample>& samples,
                       double topHeight, double width) {
    // One polyline per run of samples in the same colour step.
    std::size_t first = 0;
    while (first + 1 < samples.size()) {
        const int step = stepOf(samples[first].position.z, topHeight);
        std::size_t last = first + 1;
        while (last + 1 < samples.size() && stepOf(samples[last].position.z, topHeight) == step) {
            ++last;
        }
        std::vector<std::pair<double, double>> points;
        for (std::size_t i = first; i <= last; ++i) {
            points.emplace_back(view.x(samples[i].position.x), view.y(samples[i].position.y));
        }
        svg.polyline(points, heightColour(static_cast<double>(step) / colourSteps), width);
        first = last;
    }
}

void drawTrack(Svg& svg, const MapView& view, const std::vector<TrackSample>& samples,
               std::string_view colour, double width) {
    std::vector<std::pair<double, double>> points;
    points.reserve(samples.size());
    for (const TrackSample& sample : samples) {
        points.emplace_back(view.x(sample.position.x), view.y(sample.position.y));
    }
    svg.polyline(points, colour, width);
}

void drawHeightLegend(Svg& svg, double x, double y, double width, double topHeight) {
    const double cell = width / colourSteps;
    for (int step = 0; step < colourSteps; ++step) {
        svg.rect(x + cell * step, y, cell + 0.5, 10,
                 heightColour(static_cast<double>(step) / colourSteps));
    }
    svg.text(x, y + 24, "0 m", 11);
    svg.text(x + width, y + 24, std::to_string(static_cast<int>(topHeight)) + " m", 11, "end");
    svg.text(x + width / 2, y + 24, "height", 11, "middle");
}

double topHeightOf(const std::vector<TrackSample>& samples) {
    double top = 100.0;
    for (const TrackSample& sample : samples) {
        top = std::max(top, sample.position.z);
    }
    return std::ceil(top / 50.0) * 50.0;
}

} // namespace sim
