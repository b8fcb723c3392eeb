/*
 * Draws the pieces of a map panel into an Svg through a MapView: ground shaded by height or water,
 * runways and their landing ends, a scale bar, airfield names, vehicle tracks, and legends for
 * track height and ground. A shared Labels keeps text clear of marks: drawRunways marks each
 * runway strip and the tail of each landing arrow as taken, so labels placed later keep off them.
 * Tracks are coloured by cutting each sample's height against a top height, as topHeightOf rounds
 * it, into colourSteps bands, the same bands drawHeightLegend shows. drawRunwayEnds gives its
 * marks a white rim so they stand out over tracks drawn before them.
 */
#include "sim/outputs/map_drawing.h"

#include "host/world/airfield_heights.h"
#include "host/world/runways.h"
#include "sim/outputs/plot.h"
#include "sim/verdict/scorecard.h"
#include "sim/verdict/verdict.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>

namespace sim {
namespace {

// Number of height bands the track colours and the height legend are split into.
constexpr int colourSteps = 24;

// Height as a fraction of topHeight, clamped to 0..1, times colourSteps: with topHeight 200, 75 m
// gives 0.375 × 24 = 9; heights at or above the top give 24.
int stepOf(double height, double topHeight) {
    return static_cast<int>(std::clamp(height / topHeight, 0.0, 1.0) * colourSteps);
}

// The ground's shades, light enough for the tracks to stand out over them.
struct Shade {
    // Exclusive upper bound: a ground height below it takes this shade.
    double below; // metres
    const char* colour;
};
// Bounds rise and end at infinity, so shadeAt's walk stops at the last entry for any finite
// height.
constexpr std::array<Shade, 6> landShades = {
    {{20, "#f3f2e6"},
     {50, "#e5e9d2"},
     {100, "#d6ddbc"},
     {200, "#cdd1a6"},
     {400, "#d8c8a0"},
     {std::numeric_limits<double>::infinity(), "#c9b08c"}}};
constexpr const char* waterColour = "#b8d6ee";
// Pixels of the arrow before a runway's landing end.
constexpr double arrow = 24.0;
// Index one past the land shades, so a shade number also indexes drawGround's buckets, with water
// in the last one.
constexpr int water = static_cast<int>(landShades.size());

// A 45 m wide strip at map scale, never thinner than 3 pixels.
double runwayWidth(const MapView& view) { return std::max(3.0, view.pixels(45.0)); }

// Pixels a sample of the ground covers.
constexpr double groundCell = 6.0;

// Water counts only where its level lies above the ground; otherwise the first land shade whose
// bound exceeds the height, e.g. 75 m passes 20 and 50 but not 100, giving index 2.
int shadeAt(const world::Terrain& terrain, double x, double y) {
    const double ground = terrain.groundHeight(x, y);
    double level = 0.0;
    if (terrain.waterLevel(x, y, level) && level > ground) {
        return water;
    }
    int shade = 0;
    while (ground >= landShades[static_cast<std::size_t>(shade)].below) {
        ++shade;
    }
    return shade;
}

const char* shadeColour(int shade) {
    return shade == water ? waterColour : landShades[static_cast<std::size_t>(shade)].colour;
}

// A runway's way of landing, as a unit vector in the picture (y down).
std::pair<double, double> landingWay(const world::Runway& runway) {
    // World y grows upward while picture y grows downward, hence the sign flip on y.
    const world::Vec3 along = world::forward(world::headingTo(runway.end, runway.start));
    return {along.x, -along.y};
}

// `edge` pixels wider than `width`, for an edge under the arrow itself.
void drawArrow(Svg& svg, double fromX, double fromY, double toX, double toY,
               std::string_view colour, double width, double edge) {
    const double length = std::hypot(toX - fromX, toY - fromY);
    // A zero-length arrow is skipped so the length is never divided by.
    if (length < 1e-6) {
        return;
    }
    const double ux = (toX - fromX) / length;
    const double uy = (toY - fromY) / length;
    // The head is three times the shaft width, at least 6 px; the shaft stops 0.8 of a head short
    // of the tip so its end hides under the head.
    const double head = std::max(6.0, width * 3.0);
    svg.line(fromX, fromY, toX - ux * head * 0.8, toY - uy * head * 0.8, colour, width + edge);
    // Triangle with its tip at the target and its base one head back along the shaft, half a head
    // to each side along the perpendicular (-uy, ux); it is outlined only for the wider white
    // underlay.
    svg.polygon({{toX, toY},
                 {toX - ux * head - uy * head * 0.5, toY - uy * head + ux * head * 0.5},
                 {toX - ux * head + uy * head * 0.5, toY - uy * head - ux * head * 0.5}},
                colour, edge > 0.0 ? colour : "none");
}

} // namespace

// Widens each side only as far as needed to take in the point.
void Bounds::include(double x, double y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

Bounds runwayBounds() {
    // Both ends of every runway, so the box spans all of them.
    Bounds bounds;
    for (const world::Runway& runway : world::runways()) {
        bounds.include(runway.start.x, runway.start.y);
        bounds.include(runway.end.x, runway.end.y);
    }
    return bounds;
}

void drawGround(Svg& svg, const MapView& view, const world::Terrain& terrain, const Box& panel) {
    // A row's cells of one shade are one rectangle, and a shade's rectangles one path.
    std::array<std::vector<Box>, landShades.size() + 1> shaded;
    // Rows groundCell pixels high, each sampled at its vertical centre.
    for (double top = panel.top; top < panel.top + panel.height; top += groundCell) {
        const double y = view.worldY(top + groundCell / 2.0);
        double runStart = panel.left;
        int runShade = -1;
        // Walks one cell past the right edge, where the sentinel shade -1 differs from every real
        // shade and so closes the row's last run.
        for (double left = panel.left;; left += groundCell) {
            const bool end = left >= panel.left + panel.width;
            const int shade = end ? -1 : shadeAt(terrain, view.worldX(left + groundCell / 2.0), y);
            if (shade != runShade) {
                if (runShade >= 0) {
                    // Half a pixel of overlap each way hides seams between neighbouring
                    // rectangles.
                    shaded[static_cast<std::size_t>(runShade)].push_back(
                        {runStart, top, left - runStart + 0.5, groundCell + 0.5});
                }
                runStart = left;
                runShade = shade;
            }
            if (end) {
                break;
            }
        }
    }
    // One boxes call per shade, water last.
    for (std::size_t shade = 0; shade < shaded.size(); ++shade) {
        svg.boxes(shaded[shade], shadeColour(static_cast<int>(shade)));
    }
}

void drawScaleBar(Svg& svg, const MapView& view, const Box& panel) {
    // The metres that span about 60 pixels, passed through roundStep; the bar's drawn length then
    // follows from those metres.
    const double metres = roundStep(60.0 / view.pixels(1.0), 1);
    const double length = view.pixels(metres);
    const double left = panel.left + 12.0;
    const double bottom = panel.top + panel.height - 12.0;
    char label[32];
    // From 1000 m up the label switches to whole kilometres.
    std::snprintf(label, sizeof label, metres >= 1000.0 ? "%.0f km" : "%.0f m",
                  metres >= 1000.0 ? metres / 1000.0 : metres);
    svg.rect(left - 6, bottom - 26, length + 12, 32, "white", "#bbb");
    // Left half dark and right half white, inside a framed white box.
    svg.rect(left, bottom - 6, length / 2.0, 5, "#222", "#222");
    svg.rect(left + length / 2.0, bottom - 6, length / 2.0, 5, "white", "#222");
    svg.text(left, bottom - 11, "0", 10, "middle");
    svg.text(left + length, bottom - 11, label, 10, "middle");
}

void drawRunways(Svg& svg, const MapView& view, Labels& labels) {
    const double width = runwayWidth(view);
    for (const world::Runway& runway : world::runways()) {
        const double x1 = view.x(runway.start.x);
        const double y1 = view.y(runway.start.y);
        const double x2 = view.x(runway.end.x);
        const double y2 = view.y(runway.end.y);
        // Butt caps end the grey stroke exactly at the runway's two ends.
        svg.line(x1, y1, x2, y2, "#777", width, "stroke-linecap=\"butt\"");
        // Squares as wide as the runway, steps + 1 of them laid from end to end, keep labels off
        // the whole strip.
        const double steps = std::ceil(std::hypot(x2 - x1, y2 - y1) / width);
        for (double step = 0; step <= steps; ++step) {
            const double x = x1 + (x2 - x1) * step / steps;
            const double y = y1 + (y2 - y1) * step / steps;
            labels.keepClear({x - width / 2.0, y - width / 2.0, width, width});
        }
    }
    for (const world::Runway& runway : world::runways()) {
        const auto [ux, uy] = landingWay(runway);
        const double x = view.x(runway.end.x);
        const double y = view.y(runway.end.y);
        // An 8 px square at the arrow's tail, arrow pixels back from the landing end against the
        // landing way.
        labels.keepClear({x - ux * arrow - 4.0, y - uy * arrow - 4.0, 8.0, 8.0});
    }
}

void drawRunwayEnds(Svg& svg, const MapView& view, Labels& labels) {
    const double width = runwayWidth(view);
    // Over the tracks, so each mark gets a white edge that sets it apart from them.
    for (const auto& [colour, edge] : {std::pair{"white", 2.5}, std::pair{"#111", 0.0}}) {
        for (const world::Runway& runway : world::runways()) {
            const auto [ux, uy] = landingWay(runway);
            const double x = view.x(runway.end.x);
            const double y = view.y(runway.end.y);
            // The bar across the landing end, and the arrow the way landings go
            // ending at it.
            const double bar = width * 0.9 + 3.0;
            // The bar crosses the runway along the perpendicular (-uy, ux), bar pixels each way
            // from the end.
            svg.line(x - uy * bar, y + ux * bar, x + uy * bar, y - ux * bar, colour, 2.5 + edge);
            // The arrow stops 3 px short of the end so its tip does not cover the bar.
            drawArrow(svg, x - ux * (arrow + 3.0), y - uy * (arrow + 3.0), x - ux * 3.0,
                      y - uy * 3.0, colour, std::max(1.5, width / 4.0), edge);
        }
    }
    for (const world::Runway& runway : world::runways()) {
        const auto [ux, uy] = landingWay(runway);
        // The runway number goes just beyond the arrow's tail, tied back to it by a line when
        // pushed further out.
        labels.placeTied(view.x(runway.end.x) - ux * (arrow + 6.0),
                         view.y(runway.end.y) - uy * (arrow + 6.0), {std::to_string(runway.id)}, 12,
                         "#111", 3.0);
    }
}

void drawAirfieldNames(const MapView& view, Labels& labels) {
    for (const world::AirfieldHeights& airfield : world::airfieldHeights()) {
        // The 28 px gap sets the name well away from the airfield's own point.
        labels.place(view.x(airfield.x), view.y(airfield.y), {airfield.name}, 13, "#333", 28.0);
    }
}

void drawTrackByHeight(Svg& svg, const MapView& view, const std::vector<TrackSample>& samples,
                       double topHeight, double width) {
    // One polyline per run of samples in the same colour step.
    std::size_t first = 0;
    // Each run shares its last sample with the next run's first, so the pieces join with no gap;
    // fewer than two samples draw nothing.
    while (first + 1 < samples.size()) {
        const int step = stepOf(samples[first].position.z, topHeight);
        std::size_t last = first + 1;
        // The band comes from the run's first sample; the run stops at the first sample in another
        // band, which stays in as its last point.
        while (last + 1 < samples.size() && stepOf(samples[last].position.z, topHeight) == step) {
            ++last;
        }
        std::vector<std::pair<double, double>> points;
        for (std::size_t i = first; i <= last; ++i) {
            points.emplace_back(view.x(samples[i].position.x), view.y(samples[i].position.y));
        }
        // Coloured by the band's lower fraction, e.g. band 9 of 24 gives 0.375.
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
    // colourSteps cells across the width, each half a pixel wider to hide seams.
    const double cell = width / colourSteps;
    for (int step = 0; step < colourSteps; ++step) {
        svg.rect(x + cell * step, y, cell + 0.5, 10,
                 heightColour(static_cast<double>(step) / colourSteps));
    }
    svg.text(x, y + 24, "0 m", 11);
    // The top label shows topHeight cut to whole metres.
    svg.text(x + width, y + 24, std::to_string(static_cast<int>(topHeight)) + " m", 11, "end");
    svg.text(x + width / 2, y + 24, "track: height", 11, "middle");
}

void drawGroundLegend(Svg& svg, double x, double y) {
    constexpr double swatch = 24.0;
    svg.rect(x, y, swatch, 10, waterColour, "#999");
    svg.text(x + swatch + 4, y + 9, "water", 11);
    const double left = x + 110.0;
    svg.text(left - 4, y + 9, "ground", 11, "end");
    for (std::size_t i = 0; i < landShades.size(); ++i) {
        const double at = left + swatch * static_cast<double>(i);
        svg.rect(at, y, swatch, 10, landShades[i].colour, "#999");
        // Each bound is written at the join after its swatch; the last, infinite bound gets no
        // number.
        if (i + 1 < landShades.size()) {
            svg.text(at + swatch, y + 22, std::to_string(static_cast<int>(landShades[i].below)), 9,
                     "middle");
        }
    }
    svg.text(left + swatch * static_cast<double>(landShades.size()) + 4, y + 9, "m", 11);
}

double topHeightOf(const std::vector<TrackSample>& samples) {
    // At least 100 m, then rounded up to a multiple of 50: a highest sample of 123 m gives 150.
    double top = 100.0;
    for (const TrackSample& sample : samples) {
        top = std::max(top, sample.position.z);
    }
    return std::ceil(top / 50.0) * 50.0;
}

std::string verdictColour(Verdict verdict) { return verdictRow(verdict).colour; }

std::string verdictColour(std::string_view verdict) {
    const std::optional<Verdict> named = verdictNamed(verdict);
    // Names verdictNamed does not know are drawn grey.
    return named ? verdictColour(*named) : "#777777";
}

} // namespace sim
