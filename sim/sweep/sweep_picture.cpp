/*
 * Draws sweep.svg: a map panel scaled to cover every runway and every run's start, each run's
 * track in its verdict's colour, start rings and first-contact diamonds, and a legend block below
 * the panel. writeSweepPicture paints everything in one pass on one Svg, so later shapes lie over
 * earlier ones. The map's contents go between beginClip and endClip, so tracks that leave the
 * panel are cut at its edge. whereItCameDown turns a contact's runway-relative distances into the
 * world point for its diamond, and the legend's counts come from the results' scorecards.
 */
#include "sim/sweep/sweep_picture.h"

#include "host/world/runways.h"
#include "host/world/terrain.h"
#include "sim/outputs/map_drawing.h"
#include "sim/outputs/output_file.h"

#include <cmath>
#include <map>

namespace sim {
namespace {

// Projects each track point into the panel's pixel coordinates through the view and drops the
// height, since the map is seen from above.
std::vector<std::pair<double, double>> pixels(const MapView& view,
                                              const std::vector<world::Vec3>& track) {
    std::vector<std::pair<double, double>> points;
    points.reserve(track.size());
    for (const world::Vec3& point : track) {
        points.emplace_back(view.x(point.x), view.y(point.y));
    }
    return points;
}

// A diamond centred on (x, y) with its corners 5 px out along each axis, filled in the verdict's
// colour and outlined in near-black.
void drawCameDown(Svg& svg, double x, double y, const std::string& colour) {
    constexpr double size = 5.0;
    svg.polygon({{x, y - size}, {x + size, y}, {x, y + size}, {x - size, y}}, colour, "#111");
}

// Each verdict the runs came to, its colour and how many, in the scorecard's order.
void drawVerdictLegend(Svg& svg, const std::vector<SweepResult>& results, double x, double y) {
    // Entries run left to right. Each one moves `left` on by the 18 px swatch and a 4 px gap (22
    // in all), the label's width and 16 px of spacing. Verdicts that no run came to are left out.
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

// The unit vector points from the runway's end towards its start, and (-uy, ux) is that vector
// turned to its left. Example: end (0, 0), start (0, 1000), and a contact 200 m past and 10 m
// sideways give (-10, 200, 0). The height is always 0.
world::Vec3 whereItCameDown(const FirstContact& contact) {
    const world::Runway& runway = *world::findRunway(contact.runway);
    const double alongX = runway.start.x - runway.end.x;
    const double alongY = runway.start.y - runway.end.y;
    const double length = std::hypot(alongX, alongY);
    // Along the way landings go, and to its left.
    const double ux = alongX / length;
    const double uy = alongY / length;
    return {runway.end.x + ux * contact.pastLandingEnd - uy * contact.sideways,
            runway.end.y + uy * contact.pastLandingEnd + ux * contact.sideways, 0.0};
}

void writeSweepPicture(const std::filesystem::path& file, const std::vector<SweepResult>& results,
                       const std::string& title, const std::string& landing) {
    // The runways' bounds are stretched to take in every start, so no start ring falls outside the
    // panel.
    Bounds bounds = runwayBounds();
    for (const SweepResult& result : results) {
        bounds.include(result.run.start.x, result.run.start.y);
    }
    const double size = 900;
    const Box panel{20, 45, size, size};
    const MapView view(bounds.minX, bounds.minY, bounds.maxX, bounds.maxY, panel.left, panel.top,
                       panel.width, panel.height);
    // The image is 40 px wider than the panel for its margins, and 166 px taller for the title
    // above and the legend block below.
    Svg svg(size + 40, size + 166);
    svg.text(20, 28, title + ", " + landing + " landing", 16);
    Labels labels(svg, panel);
    // Reserves the panel's bottom-left 150 × 44 px, so runway and airfield labels are placed clear
    // of the scale bar drawn there later.
    labels.keepClear({panel.left, panel.top + panel.height - 44, 150, 44}); // the scale bar
    svg.beginClip(panel.left, panel.top, panel.width, panel.height);
    drawGround(svg, view, world::Terrain{}, panel);
    drawRunways(svg, view, labels);
    // Landings first, so that the other verdicts stay visible on top.
    for (bool landed : {true, false}) {
        for (const SweepResult& result : results) {
            if (result.landed == landed) {
                svg.polyline(pixels(view, result.track), verdictColour(result.card.verdict), 1.2,
                             "stroke-opacity=\"0.7\"");
            }
        }
    }
    // Then every start, and over them where each plane came down.
    for (const SweepResult& result : results) {
        svg.circle(view.x(result.run.start.x), view.y(result.run.start.y), 3.5, "white",
                   verdictColour(result.card.verdict));
    }
    for (bool landed : {true, false}) {
        for (const SweepResult& result : results) {
            // Only contacts whose runway is known get a diamond, because whereItCameDown
            // dereferences the runway lookup.
            if (result.landed == landed && result.card.contact &&
                world::findRunway(result.card.contact->runway) != nullptr) {
                const world::Vec3 down = whereItCameDown(*result.card.contact);
                drawCameDown(svg, view.x(down.x), view.y(down.y),
                             verdictColour(result.card.verdict));
            }
        }
    }
    drawRunwayEnds(svg, view, labels);
    drawAirfieldNames(view, labels);
    svg.endClip();
    svg.rect(panel.left, panel.top, panel.width, panel.height, "none", "#bbb");
    drawScaleBar(svg, view, panel);

    // Being a std::map, the tally prints its per-airstrip counts in ascending airstrip order.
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
             "each run's track in the colour of its verdict (scorecard.csv); ring: its start; "
             "diamond: where it first met the ground",
             12, "start", "#555");
    svg.text(20, y + 58, "arrow: the way landings go, to the bar at the landing end", 12, "start",
             "#555");
    drawGroundLegend(svg, 20, y + 68);
    OutputFile(file).write(svg.finish());
}

} // namespace sim
