/*
 * Writes a comparison in three forms: a CSV of every compared frame, an SVG picture, and a text
 * summary. The picture has a map panel on the left and, on the right, height against time above
 * distance against time. Both tracks are built once from the comparison's rows, with index 0 for
 * the game and 1 for the world. The same index selects the colour and the phase list in drawMap
 * and drawProfile. Times throughout are frame numbers multiplied by frameSeconds, and the layout
 * constants fix every panel's place.
 */
#include "sim/compare/compare_outputs.h"

#include "host/world/runways.h"
#include "host/world/terrain.h"
#include "host/world/world.h"
#include "sim/outputs/map_drawing.h"
#include "sim/outputs/output_file.h"
#include "sim/outputs/plot.h"
#include "sim/outputs/svg.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace sim {
namespace {

constexpr const char* gameColour = "#1f4e9c";
constexpr const char* worldColour = "#e0701b";
constexpr const char* distanceColour = "#444";
constexpr double panelWidth = 560.0;
constexpr double margin = 40.0;
constexpr double panelTop = 76.0; // under the title
constexpr double profileHeight = 330.0;
// Worked through: distanceTop is 76 + 330 + 60 = 466, and mapHeight is 466 + 170 - 76 = 560. The
// map is therefore exactly as tall as the right column's two panels and the gap between them.
// rightLeft is 80 + 560 + 20 = 660.
constexpr double distanceTop = panelTop + profileHeight + 60.0;
constexpr double distanceHeight = 170.0;
constexpr double mapHeight = distanceTop + distanceHeight - panelTop;
constexpr double rightLeft = 2.0 * margin + panelWidth + 20.0;
// Tracks this close throughout are the same track: what compare prints rounds to it.
constexpr double identicalMetres = 0.005;
// The recorded track broad and pale under the world's, so that where they
// match both still show.
constexpr double gameWidth = 5.0;
// Passed through as an extra SVG attribute on the game's line, both in the panels and in the
// legend.
constexpr const char* gameExtra = "stroke-opacity=\"0.45\"";
constexpr double nearEnd = 1500.0; // metres from a runway's end: a flight ended at it

double secondsAt(std::uint64_t frame, double frameSeconds) {
    return static_cast<double>(frame) * frameSeconds;
}

// A missing frame prints as "-". Otherwise the frame is shown in seconds to two decimals, for
// example "12.50 s".
std::string timeText(const std::optional<std::uint64_t>& frame, double frameSeconds) {
    if (!frame) {
        return "-";
    }
    char text[24];
    std::snprintf(text, sizeof text, "%.2f s", secondsAt(*frame, frameSeconds));
    return text;
}

// The world's point for a frame on which its vehicle was gone is where the world last had it, as
// the comparison stored it.
std::vector<std::pair<std::uint64_t, world::Vec3>> trackOf(const Comparison& comparison,
                                                           bool game) {
    std::vector<std::pair<std::uint64_t, world::Vec3>> points;
    for (const ComparedFrame& row : comparison.frames) {
        points.emplace_back(row.frame, game ? row.game : row.world);
    }
    return points;
}

// Where the track was at a phase's start: the last point at or before it.
const world::Vec3* pointAt(const std::vector<std::pair<std::uint64_t, world::Vec3>>& points,
                           std::uint64_t frame) {
    // Points follow the comparison's rows, which are in frame order, so the loop stops at the
    // first later point. The result is null when the phase began before the track's first point.
    const world::Vec3* found = nullptr;
    for (const auto& [at, position] : points) {
        if (at > frame) {
            break;
        }
        found = &position;
    }
    return found;
}

void drawMap(Svg& svg, const std::vector<std::pair<std::uint64_t, world::Vec3>> (&tracks)[2],
             const std::vector<PhaseStart>* (&phases)[2]) {
    // The map's extent covers both tracks' horizontal positions. With no points at all it falls
    // back to the runways' extent.
    Bounds bounds;
    for (const auto& track : tracks) {
        for (const auto& [frame, position] : track) {
            bounds.include(position.x, position.y);
        }
    }
    if (bounds.empty()) {
        bounds = runwayBounds();
    }
    // The runways where the flights ended, whole.
    for (const world::Runway& runway : world::runways()) {
        for (const auto& track : tracks) {
            // A runway is added whole when either of its ends lies within 1500 m horizontally of a
            // track's last point. This is so a flight that ended on a runway shows that runway in
            // full.
            if (!track.empty() &&
                std::min(world::horizontalDistance(track.back().second, runway.start),
                         world::horizontalDistance(track.back().second, runway.end)) < nearEnd) {
                bounds.include(runway.start.x, runway.start.y);
                bounds.include(runway.end.x, runway.end.y);
            }
        }
    }
    const Box panel{margin, panelTop, panelWidth, mapHeight};
    const MapView view(bounds.minX, bounds.minY, bounds.maxX, bounds.maxY, panel.left, panel.top,
                       panel.width, panel.height);
    Labels labels(svg, panel);
    // Reserves a 150 by 44 box in the panel's bottom-left corner, where the scale bar goes, so
    // that no label is placed over it.
    labels.keepClear({panel.left, panel.top + panel.height - 44, 150, 44}); // the scale bar
    // Everything up to endClip is kept inside the panel. The frame and the scale bar are drawn
    // after it, unclipped.
    svg.beginClip(panel.left, panel.top, panel.width, panel.height);
    drawGround(svg, view, world::Terrain{}, panel);
    drawRunways(svg, view, labels);
    const char* colours[2] = {gameColour, worldColour};
    for (int which = 0; which < 2; ++which) {
        std::vector<std::pair<double, double>> line;
        for (const auto& [frame, position] : tracks[which]) {
            line.emplace_back(view.x(position.x), view.y(position.y));
        }
        // The game's line is drawn first, broad and pale, so that the world's 2-wide line shows on
        // top where the two coincide.
        if (which == 0) {
            svg.polyline(line, colours[which], gameWidth, gameExtra);
        } else {
            svg.polyline(line, colours[which], 2.0);
        }
        // The counter advances for every phase, even one with no point to mark, so that label n
        // always stands for the n-th task.
        int number = 0;
        for (const PhaseStart& phase : *phases[which]) {
            ++number;
            if (const world::Vec3* at = pointAt(tracks[which], phase.frame)) {
                svg.circle(view.x(at->x), view.y(at->y), 5.0, "white", colours[which]);
                labels.place(view.x(at->x), view.y(at->y), {std::to_string(number)}, 12.0,
                             colours[which], 7.0);
            }
        }
    }
    drawRunwayEnds(svg, view, labels);
    drawAirfieldNames(view, labels);
    svg.endClip();
    svg.rect(panel.left, panel.top, panel.width, panel.height, "none", "#888");
    drawScaleBar(svg, view, panel);
    svg.text(margin, panelTop - 10.0, "map (north up); numbers: the n-th task", 13.0);
}

double lastSecondOf(const std::vector<std::pair<std::uint64_t, world::Vec3>> (&tracks)[2],
                    double frameSeconds) {
    // Starts at 1 s so the time axis has a nonzero span even when the only frame is frame 0 or
    // there are no frames.
    double lastSecond = 1.0;
    for (const auto& track : tracks) {
        for (const auto& [frame, position] : track) {
            lastSecond = std::max(lastSecond, secondsAt(frame, frameSeconds));
        }
    }
    return lastSecond;
}

void drawProfile(Svg& svg, const std::vector<std::pair<std::uint64_t, world::Vec3>> (&tracks)[2],
                 const std::vector<PhaseStart>* (&phases)[2], double frameSeconds) {
    const double lastSecond = lastSecondOf(tracks, frameSeconds);
    // These sentinels stay crossed when there are no points, and that case is caught just below as
    // a 0 to 1 m range.
    double low = 1e300;
    double high = -1e300;
    for (const auto& track : tracks) {
        for (const auto& [frame, position] : track) {
            low = std::min(low, position.z);
            high = std::max(high, position.z);
        }
    }
    if (low > high) {
        low = 0.0;
        high = 1.0;
    }
    // The height axis spans at least 10 m. For example, a track flat at 200 m gets the range 200
    // to 210.
    high = std::max(high, low + 10.0);
    const Plot plot(svg, {rightLeft, panelTop, panelWidth, profileHeight}, {0.0, lastSecond, "s"},
                    {low, high, "m"});
    const auto px = [&](double seconds) { return plot.x(seconds); };
    const auto py = [&](double height) { return plot.y(height); };
    const char* colours[2] = {gameColour, worldColour};
    for (int which = 0; which < 2; ++which) {
        std::vector<std::pair<double, double>> line;
        for (const auto& [frame, position] : tracks[which]) {
            line.emplace_back(px(secondsAt(frame, frameSeconds)), py(position.z));
        }
        if (which == 0) {
            svg.polyline(line, colours[which], gameWidth, gameExtra);
        } else {
            svg.polyline(line, colours[which], 2.0);
        }
        for (const PhaseStart& phase : *phases[which]) {
            const double x = px(secondsAt(phase.frame, frameSeconds));
            // Each phase start is marked by a dashed line across the panel's full height, in the
            // colour of the side it came from.
            svg.line(x, panelTop, x, panelTop + profileHeight, colours[which], 1.0,
                     "stroke-dasharray=\"4 3\"");
        }
    }
    svg.text(rightLeft, panelTop - 10.0, "height against time; dashed: the n-th task begins", 13.0);
}

double worstOf(const Comparison& comparison) {
    double worst = 0.0;
    for (const ComparedFrame& row : comparison.frames) {
        worst = std::max(worst, row.error);
    }
    return worst;
}

bool isIdentical(const Comparison& comparison) {
    // An empty comparison never counts as identical.
    return !comparison.frames.empty() && worstOf(comparison) < identicalMetres;
}

// The figure compare measures, over the same time as the profile above it.
void drawDistance(Svg& svg, const Comparison& comparison, double lastSecond, double frameSeconds) {
    const double worst = worstOf(comparison);
    const bool identical = isIdentical(comparison);
    // Adds 5% headroom above the worst error, with at least 1 m. For example, a worst error of 40
    // m gives an axis top of 42 m.
    const double highest = std::max(1.0, worst * 1.05);
    // Its ticks carry no unit: the title says metres.
    const Plot plot(svg, {rightLeft, distanceTop, panelWidth, distanceHeight},
                    {0.0, lastSecond, "s"}, {0.0, highest, ""});
    std::vector<std::pair<double, double>> line;
    for (const ComparedFrame& row : comparison.frames) {
        line.emplace_back(plot.x(secondsAt(row.frame, frameSeconds)), plot.y(row.error));
    }
    svg.polyline(line, distanceColour, 2.0);
    // The 25 m threshold line is drawn only when it falls within the axis.
    if (divergenceMetres <= highest) {
        svg.line(rightLeft, plot.y(divergenceMetres), rightLeft + panelWidth,
                 plot.y(divergenceMetres), "#d62728", 1.0, "stroke-dasharray=\"4 3\"");
    }
    char heading[80];
    std::snprintf(heading, sizeof heading, "distance between the tracks, m; dashed: %.0f m",
                  divergenceMetres);
    svg.text(rightLeft, distanceTop - 10.0, heading, 13.0);
    char said[120];
    if (identical) {
        std::snprintf(said, sizeof said, "identical: %.2f m apart at most", worst);
    } else {
        std::snprintf(said, sizeof said, "worst %.2f m apart", worst);
    }
    svg.haloText(rightLeft + panelWidth - 8.0, distanceTop + 18.0, said, 12, "end",
                 identical ? "#1a7f37" : "#222");
}

} // namespace

// Writes one row per compared frame. world_gone is 1 on frames on which the world's vehicle no
// longer existed.
void writeComparisonCsv(const std::filesystem::path& file, const Comparison& comparison,
                        double frameSeconds) {
    OutputFile csv(file);
    csv.write("frame,seconds,game_x,game_y,game_z,world_x,world_y,world_z,error_m,world_gone\n");
    for (const ComparedFrame& row : comparison.frames) {
        csv.format("%llu,%.3f,%.2f,%.2f,%.2f,%.2f,%.2f,%.2f,%.2f,%d\n",
                   static_cast<unsigned long long>(row.frame), secondsAt(row.frame, frameSeconds),
                   row.game.x, row.game.y, row.game.z, row.world.x, row.world.y, row.world.z,
                   row.error, row.gone ? 1 : 0);
    }
}

void writeComparisonPicture(const std::filesystem::path& file, const Comparison& comparison,
                            const FlightReads& game, const FlightReads& world,
                            const std::string& title, double frameSeconds) {
    // 120 + 1120 + 20 = 1260 wide, and 76 + 560 + 80 = 716 tall.
    const double width = 3.0 * margin + 2.0 * panelWidth + 20.0;
    const double height = panelTop + mapHeight + 80.0;
    Svg svg(width, height);
    svg.rect(0, 0, width, height, "white");
    const std::vector<std::pair<std::uint64_t, world::Vec3>> tracks[2] = {
        trackOf(comparison, true), trackOf(comparison, false)};
    const std::vector<PhaseStart>* phases[2] = {&game.phases, &world.phases};
    drawMap(svg, tracks, phases);
    drawProfile(svg, tracks, phases, frameSeconds);
    // The distance panel shares the profile's last second, so the two time axes line up.
    drawDistance(svg, comparison, lastSecondOf(tracks, frameSeconds), frameSeconds);
    std::string heading = title;
    if (isIdentical(comparison)) {
        heading += ": the world flew the recorded track, identical";
    }
    svg.text(margin, 36.0, heading, 18.0);
    const double bottom = panelTop + mapHeight + 30.0;
    svg.line(margin, bottom + 16.0, margin + 30.0, bottom + 16.0, gameColour, gameWidth, gameExtra);
    svg.text(margin + 36.0, bottom + 20.0, "the game (recorded)", 12.0);
    svg.line(margin + 200.0, bottom + 16.0, margin + 230.0, bottom + 16.0, worldColour, 3.0);
    svg.text(margin + 236.0, bottom + 20.0, "the world", 12.0);
    drawGroundLegend(svg, margin + 360.0, bottom + 11.0);
    // The SVG is finished and written only once, after every panel and the legend are drawn.
    OutputFile(file).write(svg.finish());
}

std::string describeComparison(const Comparison& comparison, double frameSeconds) {
    std::string text;
    char line[160];
    std::snprintf(line, sizeof line,
                  "position error over %zu recorded frames: mean %.2f m, worst %.2f m\n",
                  comparison.frames.size(), comparison.meanError, comparison.worstError);
    text += line;
    // This line is added only when some frame was without the world's vehicle.
    if (comparison.firstGone) {
        std::snprintf(line, sizeof line,
                      "the world's vehicle gone from %s: %zu frames counted at where it was "
                      "last\n",
                      timeText(comparison.firstGone, frameSeconds).c_str(), comparison.goneFrames);
        text += line;
    }
    std::snprintf(line, sizeof line, "first beyond %.0f m: %s\n", divergenceMetres,
                  comparison.firstBeyond ? timeText(comparison.firstBeyond, frameSeconds).c_str()
                                         : "never");
    text += line;
    // An empty phase list means neither side called any vehicle, plane or heli task.
    if (comparison.phases.empty()) {
        text += "phases: the plugin gave no vehicle task in either\n";
    }
    for (std::size_t i = 0; i < comparison.phases.size(); ++i) {
        const PhasePair& phase = comparison.phases[i];
        // Phases are numbered from 1, matching the numbers on the map.
        std::snprintf(line, sizeof line, "phase %zu %-30s game %10s  world %10s\n", i + 1,
                      phase.name.c_str(), timeText(phase.gameFrame, frameSeconds).c_str(),
                      timeText(phase.worldFrame, frameSeconds).c_str());
        text += line;
    }
    return text;
}

} // namespace sim
