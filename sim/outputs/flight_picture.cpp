#include "sim/outputs/flight_picture.h"

#include "host/world/runways.h"
#include "sim/outputs/beside_run.h"
#include "sim/outputs/map_drawing.h"
#include "sim/outputs/output_file.h"
#include "sim/outputs/plot.h"
#include "sim/outputs/summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace sim {
namespace {

constexpr double approachShown = 6000.0; // metres of path before touch-down
constexpr double rollShown = 1500.0;     // metres of path after it
constexpr double closeUpBeyondEnd = 1300.0;
// Two landings side by side: each in a colour of its own.
constexpr const char* thisLandingColour = "#d35400";
constexpr const char* besideLandingColour = "#1f5fbf";

struct Track {
    std::string name;
    bool plane = false;
    std::vector<TrackSample> samples;
    std::string colour; // none: coloured by height
};

// A plane's first contact with the ground, and the judge's verdict on its landing.
struct Landing {
    world::Contact contact;
    std::string verdict;
};

bool isPlane(const world::Entity& vehicle) {
    return vehicle.vehicleModel->vehicleClass == world::VehicleClass::Plane;
}

std::string landingLabel(const std::string& name, const std::string& landing) {
    return name + ", " + landing + " landing";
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

void drawContactMarker(Svg& svg, double x, double y, const std::string& verdict) {
    constexpr double size = 7.0;
    svg.polygon({{x, y - size}, {x + size, y}, {x, y + size}, {x - size, y}},
                verdictColour(verdict), "#111");
}

// Where, how far and how hard, as the run's summary says it.
std::vector<std::string> contactFigures(const Landing& landing) {
    const world::Contact& contact = landing.contact;
    char where[64];
    std::snprintf(where, sizeof where, "%.0f m %s runway %d's landing end",
                  std::abs(contact.pastLandingEnd),
                  contact.pastLandingEnd < 0.0 ? "before" : "past", contact.runway);
    char side[64];
    std::snprintf(side, sizeof side, "%.0f m %s of its centre line", std::abs(contact.sideways),
                  contact.sideways < 0.0 ? "right" : "left");
    char sink[32];
    std::snprintf(sink, sizeof sink, "sinking %.1f m/s", contact.sink);
    return {"first contact: " + landing.verdict, where, side, sink};
}

// Keeps the labels off the tracks, their ends and the first contacts.
void keepTracksClear(Labels& labels, const MapView& view, const std::vector<Track>& tracks,
                     const std::vector<Landing>& landings) {
    const auto mark = [&](const world::Vec3& at, double size) {
        labels.keepClear({view.x(at.x) - size, view.y(at.y) - size, 2 * size, 2 * size});
    };
    for (const Track& track : tracks) {
        world::Vec3 last = track.samples.front().position;
        mark(last, 4.0);
        for (const TrackSample& sample : track.samples) {
            if (view.pixels(world::horizontalDistance(last, sample.position)) >= 6.0) {
                last = sample.position;
                mark(last, 2.0);
            }
        }
        mark(track.samples.back().position, 4.0);
    }
    for (const Landing& landing : landings) {
        mark(landing.contact.at, 7.0);
    }
}

// Tracks, their starts and ends, the first contacts; names beside the ends,
// and on a close-up the contacts' figures.
void drawTracks(Svg& svg, const MapView& view, Labels& labels, const std::vector<Track>& tracks,
                const std::vector<Landing>& landings, double top, bool figures) {
    for (const Track& track : tracks) {
        if (track.colour.empty()) {
            drawTrackByHeight(svg, view, track.samples, top, 2.0);
        } else {
            drawTrack(svg, view, track.samples, track.colour, 2.0);
        }
    }
    for (const Track& track : tracks) {
        const world::Vec3& start = track.samples.front().position;
        const world::Vec3& end = track.samples.back().position;
        svg.circle(view.x(start.x), view.y(start.y), 3.5, "white", "#222");
        svg.circle(view.x(end.x), view.y(end.y), 3.5, "#222");
    }
    for (const Landing& landing : landings) {
        drawContactMarker(svg, view.x(landing.contact.at.x), view.y(landing.contact.at.y),
                          landing.verdict);
    }
    if (figures) {
        for (const Landing& landing : landings) {
            const double x = view.x(landing.contact.at.x);
            const double y = view.y(landing.contact.at.y);
            const std::optional<Box> box =
                labels.place(x, y, contactFigures(landing), 11, "#111", 12.0);
            if (!box) {
                continue;
            }
            // Figures pushed away from their mark are tied to it.
            const double toX = std::clamp(x, box->left, box->left + box->width);
            const double toY = std::clamp(y, box->top, box->top + box->height);
            const double length = std::hypot(toX - x, toY - y);
            if (length > 16.0) {
                svg.line(x + (toX - x) * 8.0 / length, y + (toY - y) * 8.0 / length, toX, toY,
                         "#111", 0.8);
            }
        }
    }
    for (const Track& track : tracks) {
        const world::Vec3& end = track.samples.back().position;
        labels.place(view.x(end.x), view.y(end.y), {track.name}, 11);
    }
}

// The ground, runways and tracks on a map of `bounds`, framed and titled.
void drawMapPanel(Svg& svg, const world::World& world, const std::vector<Track>& tracks,
                  const std::vector<Landing>& landings, double topHeight, const Bounds& bounds,
                  const Box& panel, bool closeUp, const std::string& title) {
    const MapView view(bounds.minX, bounds.minY, bounds.maxX, bounds.maxY, panel.left, panel.top,
                       panel.width, panel.height);
    Labels labels(svg, panel);
    labels.keepClear({panel.left, panel.top, textWidth(title, 13) + 16, 26});
    labels.keepClear({panel.left, panel.top + panel.height - 44, 150, 44}); // the scale bar
    keepTracksClear(labels, view, tracks, landings);
    svg.rect(panel.left, panel.top, panel.width, panel.height, "#f6f4ee", "#bbb");
    svg.beginClip(panel.left, panel.top, panel.width, panel.height);
    drawGround(svg, view, world.terrain(), panel);
    drawRunways(svg, view, labels);
    if (!closeUp) {
        drawAirfieldNames(view, labels);
    }
    drawTracks(svg, view, labels, tracks, landings, topHeight, closeUp);
    svg.endClip();
    svg.rect(panel.left, panel.top, panel.width, panel.height, "none", "#bbb");
    drawScaleBar(svg, view, panel);
    svg.haloText(panel.left + 8, panel.top + 18, title, 13);
}

void drawMap(Svg& svg, const world::World& world, const std::vector<Track>& tracks,
             const std::vector<Landing>& landings, double top, const Box& panel) {
    Bounds bounds = runwayBounds();
    for (const Track& track : tracks) {
        for (const TrackSample& sample : track.samples) {
            bounds.include(sample.position.x, sample.position.y);
        }
    }
    drawMapPanel(svg, world, tracks, landings, top, bounds, panel, false, "map (north up)");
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
                 const std::vector<Landing>& landings, const world::Runway& runway, double top,
                 const Box& panel) {
    const world::Vec3 out = world::forward(world::headingTo(runway.start, runway.end));
    Bounds bounds;
    bounds.include(runway.start.x, runway.start.y);
    bounds.include(runway.end.x + out.x * closeUpBeyondEnd,
                   runway.end.y + out.y * closeUpBeyondEnd);
    drawMapPanel(svg, world, tracks, landings, top, bounds, panel, true,
                 "close-up: runway " + std::to_string(runway.id));
}

// Each plane's path over the distance to its last touch-down.
void drawProfiles(Svg& svg, const world::World& world, const std::vector<Track>& tracks, double top,
                  const Box& panel) {
    svg.rect(panel.left, panel.top, panel.width, panel.height, "white", "#bbb");
    svg.text(panel.left + 8, panel.top + 18,
             "last approach of each plane: height over distance from touch-down", 13);
    const Plot plot(svg, {panel.left + 56, panel.top + 30, panel.width - 72, panel.height - 76},
                    {-approachShown / 1000.0, rollShown / 1000.0, "km"}, {0.0, top, "m"});
    int row = 0;
    for (const Track& track : tracks) {
        if (!track.plane) {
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
            flight.emplace_back(plot.x(-toGo[i] / 1000.0), plot.y(at.z));
            ground.emplace_back(plot.x(-toGo[i] / 1000.0),
                                plot.y(world.terrain().groundHeight(at.x, at.y)));
        }
        svg.polyline(ground, "#aaa", 1.5, "stroke-dasharray=\"4 3\"");
        const std::string colour =
            track.colour.empty() ? heightColour(0.15 + 0.7 * (row % 4) / 3.0) : track.colour;
        svg.polyline(flight, colour, 2.0);
        svg.haloText(panel.left + panel.width - 20, panel.top + 46 + 14 * row, track.name, 11,
                     "end", colour);
        ++row;
    }
    svg.text(panel.left + panel.width / 2, panel.top + panel.height - 8,
             "km from touch-down (before it: negative); dashed: the ground under the plane", 10,
             "middle", "#666");
}

// What the marks mean, in a row under the map; with two landings, their
// colours in place of the heights'.
void drawLegend(Svg& svg, double x, double y, double topHeight,
                const std::vector<std::pair<std::string, std::string>>& landingColours) {
    svg.circle(x + 5, y + 5, 3.5, "white", "#222");
    svg.text(x + 14, y + 9, "start", 11);
    svg.circle(x + 60, y + 5, 3.5, "#222");
    svg.text(x + 69, y + 9, "where it ended", 11);
    drawContactMarker(svg, x + 165, y + 5, verdictName(Verdict::Landed));
    svg.text(x + 176, y + 9, "first contact (colour: verdict)", 11);
    svg.line(x + 350, y + 5, x + 380, y + 5, "#777", 5, "stroke-linecap=\"butt\"");
    svg.line(x + 380, y - 2, x + 380, y + 12, "#111", 2.5);
    svg.text(x + 388, y + 9, "runway, barred at its landing end", 11);
    drawGroundLegend(svg, x + 590, y);
    if (landingColours.empty()) {
        drawHeightLegend(svg, x + 1010, y, 210, topHeight);
        return;
    }
    double at = x + 1010;
    for (const auto& [label, colour] : landingColours) {
        svg.line(at, y + 5, at + 22, y + 5, colour, 3);
        svg.text(at + 28, y + 9, label, 11);
        at += 34 + textWidth(label, 11);
    }
}

} // namespace

void writeFlightPicture(const std::filesystem::path& file, const world::World& world,
                        const TrackRecorder& track, const std::string& title,
                        const std::optional<SecondLanding>& second) {
    std::vector<Track> tracks;
    std::vector<TrackSample> everything;
    std::vector<Landing> landings;
    const world::Entity* plane = nullptr;
    for (const world::Entity& entity : world.entities()) {
        if (!entity.isVehicle()) {
            continue;
        }
        std::vector<TrackSample> samples = track.of(entity.handle);
        if (samples.size() >= 2) {
            everything.insert(everything.end(), samples.begin(), samples.end());
            tracks.push_back({entity.name, isPlane(entity), std::move(samples), ""});
            if (plane == nullptr && isPlane(entity)) {
                plane = &entity;
            }
        }
        if (entity.flight.firstContact) {
            landings.push_back({*entity.flight.firstContact, landingVerdict(world, entity)});
        }
    }
    std::vector<std::pair<std::string, std::string>> landingColours;
    if (second) {
        for (Track& shown : tracks) {
            shown.colour = thisLandingColour;
            shown.name = landingLabel(shown.name, second->thisLanding);
        }
        const BesideRun& beside = second->beside;
        everything.insert(everything.end(), beside.track.begin(), beside.track.end());
        tracks.push_back({landingLabel(beside.vehicle, beside.landing), true, beside.track,
                          besideLandingColour});
        if (beside.contact) {
            landings.push_back({*beside.contact, beside.verdict});
        }
        landingColours = {{second->thisLanding + " landing", thisLandingColour},
                          {beside.landing + " landing", besideLandingColour}};
    }
    const double top = topHeightOf(everything);
    world::Vec3 focus = world.record(world.playerPed()).position;
    const auto firstPlane =
        std::find_if(tracks.begin(), tracks.end(), [](const Track& t) { return t.plane; });
    if (firstPlane != tracks.end()) {
        focus = firstPlane->samples[lastTouchdown(firstPlane->samples)].position;
    } else if (!tracks.empty()) {
        focus = tracks.front().samples.back().position;
    }

    Svg svg(1280, 790);
    svg.text(20, 28, title, 16);
    drawMap(svg, world, tracks, landings, top, {20, 45, 700, 700});
    drawCloseUp(svg, world, tracks, landings, closeUpRunway(plane, focus), top,
                {740, 45, 520, 340});
    drawProfiles(svg, world, tracks, top, {740, 405, 520, 340});
    drawLegend(svg, 24, 760, top, landingColours);
    OutputFile(file).write(svg.finish());
}

} // namespace sim
