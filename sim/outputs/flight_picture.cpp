#include "sim/outputs/flight_picture.h"

#include "host/world/runways.h"
#include "sim/outputs/map_drawing.h"
#include "sim/outputs/output_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sim {
namespace {

constexpr double approachShown = 6000.0; // metres of path before touch-down
constexpr double rollShown = 1500.0;     // metres of path after it
constexpr double closeUpBeyondEnd = 1300.0;

struct Track {
    const world::Entity* vehicle;
    std::vector<TrackSample> samples;
};

bool isPlane(const world::Entity& vehicle) {
    return vehicle.vehicleModel->vehicleClass == world::VehicleClass::Plane;
}

// The sample at which the track last went from flying to the ground; the last
// sample if it never did.
std::size_t lastTouchdown(const std::vector<TrackSample>& samples) {
    for (std::size_t i = samples.size() - 1; i > 0; --i) {
        if (samples[i - 1].airborne && !samples[i].airborne) {
            return i;
        }
    }
    return samples.size() - 1;
}

const world::Runway& nearestRunway(const world::Vec3& point) {
    const world::Runway* nearest = &world::runways()[0];
    double best = 1e300;
    for (const world::Runway& runway : world::runways()) {
        const double distance = std::min(world::horizontalDistance(point, runway.start),
                                         world::horizontalDistance(point, runway.end));
        if (distance < best) {
            best = distance;
            nearest = &runway;
        }
    }
    return *nearest;
}

void drawWater(Svg& svg, const MapView& view, const world::Terrain& terrain) {
    for (const world::WaterArea& area : terrain.waterAreas()) {
        svg.rect(view.x(area.minX), view.y(area.maxY), view.pixels(area.maxX - area.minX),
                 view.pixels(area.maxY - area.minY), "#cfe3f7");
    }
}

void drawTracks(Svg& svg, const MapView& view, const std::vector<Track>& tracks, double top,
                bool labels) {
    for (const Track& track : tracks) {
        drawTrackByHeight(svg, view, track.samples, top, 2.0);
        const TrackSample& start = track.samples.front();
        const TrackSample& end = track.samples.back();
        svg.circle(view.x(start.position.x), view.y(start.position.y), 3.5, "white", "#222");
        svg.circle(view.x(end.position.x), view.y(end.position.y), 3.5, "#222");
        if (labels) {
            svg.text(view.x(end.position.x) + 6, view.y(end.position.y) - 6, track.vehicle->name,
                     11);
        }
    }
}

struct Panel {
    double left, top, width, height;
};

// Water, runways and tracks on a map of `bounds`, framed and titled.
void drawMapPanel(Svg& svg, const world::World& world, const std::vector<Track>& tracks,
                  double topHeight, const Bounds& bounds, const Panel& panel, bool labels,
                  const std::string& title) {
    const MapView view(bounds.minX, bounds.minY, bounds.maxX, bounds.maxY, panel.left, panel.top,
                       panel.width, panel.height);
    svg.rect(panel.left, panel.top, panel.width, panel.height, "#f6f4ee", "#bbb");
    svg.beginClip(panel.left, panel.top, panel.width, panel.height);
    drawWater(svg, view, world.terrain());
    drawRunways(svg, view);
    drawTracks(svg, view, tracks, topHeight, labels);
    svg.endClip();
    svg.text(panel.left + 8, panel.top + 18, title, 13);
}

void drawMap(Svg& svg, const world::World& world, const std::vector<Track>& tracks, double top,
             const Panel& panel) {
    Bounds bounds = runwayBounds();
    for (const Track& track : tracks) {
        for (const TrackSample& sample : track.samples) {
            bounds.include(sample.position.x, sample.position.y);
        }
    }
    drawMapPanel(svg, world, tracks, top, bounds, panel, true, "map (north up)");
    drawHeightLegend(svg, panel.left + panel.width - 230, panel.top + panel.height - 36, 210, top);
}

// The runway the plane was landing at, as the world saw it: its first contact's,
// or the one its pilot was last sent along; else the runway nearest `focus`.
const world::Runway& closeUpRunway(const world::Entity* plane, const world::Vec3& focus) {
    if (plane != nullptr) {
        const world::FlightLog& log = plane->flight;
        const int id = log.firstContact ? log.firstContact->runway : log.runwayAimedAt;
        if (const world::Runway* runway = world::findRunway(id)) {
            return *runway;
        }
    }
    return nearestRunway(focus);
}

void drawCloseUp(Svg& svg, const world::World& world, const std::vector<Track>& tracks,
                 const world::Runway& runway, double top, const Panel& panel) {
    const world::Vec3 out = world::forward(world::headingTo(runway.start, runway.end));
    Bounds bounds;
    bounds.include(runway.start.x, runway.start.y);
    bounds.include(runway.end.x + out.x * closeUpBeyondEnd,
                   runway.end.y + out.y * closeUpBeyondEnd);
    drawMapPanel(svg, world, tracks, top, bounds, panel, false,
                 "close-up: runway " + std::to_string(runway.id));
}

void drawProfiles(Svg& svg, const world::World& world, const std::vector<Track>& tracks, double top,
                  double left, double y, double width, double height) {
    const double plotLeft = left + 50;
    const double plotTop = y + 28;
    const double plotWidth = width - 70;
    const double plotHeight = height - 70;
    const auto px = [&](double distance) {
        return plotLeft + (approachShown - distance) / (approachShown + rollShown) * plotWidth;
    };
    const auto py = [&](double z) { return plotTop + plotHeight - z / top * plotHeight; };
    svg.rect(left, y, width, height, "white", "#bbb");
    svg.text(left + 8, y + 18, "last approach of each plane: height over distance to touch-down",
             13);
    for (double km = -1; km <= approachShown / 1000.0; km += 1) {
        svg.line(px(km * 1000), plotTop, px(km * 1000), plotTop + plotHeight, "#eee", 1);
        char label[16];
        std::snprintf(label, sizeof label, "%g km", km);
        svg.text(px(km * 1000), plotTop + plotHeight + 16, label, 10, "middle");
    }
    for (double z = 0; z <= top; z += top / 5) {
        svg.line(plotLeft, py(z), plotLeft + plotWidth, py(z), "#eee", 1);
        svg.text(plotLeft - 6, py(z) + 4, std::to_string(static_cast<int>(z)) + " m", 10, "end");
    }
    int row = 0;
    for (const Track& track : tracks) {
        if (!isPlane(*track.vehicle)) {
            continue;
        }
        const std::vector<TrackSample>& samples = track.samples;
        const std::size_t touchdown = lastTouchdown(samples);
        std::vector<double> toGo(samples.size(), 0.0);
        for (std::size_t i = touchdown; i > 0; --i) {
            toGo[i - 1] =
                toGo[i] + world::horizontalDistance(samples[i - 1].position, samples[i].position);
        }
        for (std::size_t i = touchdown + 1; i < samples.size(); ++i) {
            toGo[i] = toGo[i - 1] -
                      world::horizontalDistance(samples[i - 1].position, samples[i].position);
        }
        std::vector<std::pair<double, double>> flight;
        std::vector<std::pair<double, double>> ground;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            if (toGo[i] > approachShown || toGo[i] < -rollShown) {
                continue;
            }
            const world::Vec3& at = samples[i].position;
            flight.emplace_back(px(toGo[i]), py(at.z));
            ground.emplace_back(px(toGo[i]), py(world.terrain().groundHeight(at.x, at.y)));
        }
        svg.polyline(ground, "#aaa", 1.5, "stroke-dasharray=\"4 3\"");
        const std::string colour = heightColour(0.15 + 0.7 * (row % 4) / 3.0);
        svg.polyline(flight, colour, 2.0);
        svg.text(plotLeft + plotWidth - 4, plotTop + 14 + 14 * row, track.vehicle->name, 11, "end",
                 colour);
        ++row;
    }
    svg.text(plotLeft + plotWidth / 2, y + height - 6, "dashed: the ground under the plane", 10,
             "middle", "#888");
}

} // namespace

void writeFlightPicture(const std::filesystem::path& file, const world::World& world,
                        const TrackRecorder& track, const std::string& title) {
    std::vector<Track> tracks;
    std::vector<TrackSample> everything;
    for (const world::Entity& entity : world.entities()) {
        if (!entity.isVehicle()) {
            continue;
        }
        std::vector<TrackSample> samples = track.of(entity.handle);
        if (samples.size() >= 2) {
            everything.insert(everything.end(), samples.begin(), samples.end());
            tracks.push_back({&entity, std::move(samples)});
        }
    }
    const double top = topHeightOf(everything);
    world::Vec3 focus = world.record(world.playerPed()).position;
    const world::Entity* plane = nullptr;
    const auto firstPlane = std::find_if(tracks.begin(), tracks.end(),
                                         [](const Track& t) { return isPlane(*t.vehicle); });
    if (firstPlane != tracks.end()) {
        plane = firstPlane->vehicle;
        focus = firstPlane->samples[lastTouchdown(firstPlane->samples)].position;
    } else if (!tracks.empty()) {
        focus = tracks.front().samples.back().position;
    }

    Svg svg(1280, 770);
    svg.text(20, 28, title, 16);
    drawMap(svg, world, tracks, top, {20, 45, 700, 700});
    drawCloseUp(svg, world, tracks, closeUpRunway(plane, focus), top, {740, 45, 520, 340});
    drawProfiles(svg, world, tracks, top, 740, 405, 520, 340);
    OutputFile(file).write(svg.finish());
}

} // namespace sim
