/*
 * Draws a finished run's picture as SVG: a north-up map of the runways and every vehicle's track,
 * a close-up of the runway the plane was landing at, each plane's height over time, and a legend.
 * writeFlightPicture gathers the tracks of vehicles with at least two samples and every first
 * contact. It can add a second landing read from another run, recolouring both so they can be told
 * apart. It then works out one top height and a focus point that the panels share. Each map panel
 * reserves label space before it draws, so labels avoid the title, the scale bar, the tracks and
 * the contacts.
 */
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

// Degrees a second: a heading changing faster is a turn.
constexpr double turningRate = 2.0;
// In metres: the close-up frames the runway from its start to this far beyond its end, continued
// in the start-to-end direction.
constexpr double closeUpBeyondEnd = 1300.0;
// Two landings side by side: each in a colour of its own.
constexpr const char* thisLandingColour = "#d35400";
// Taken by the other run's track and its legend entry; every track of this run takes the colour
// above.
constexpr const char* besideLandingColour = "#1f5fbf";

// One line on the map; plane decides whether it also appears in the height profiles, and name
// labels its end.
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

// Told apart by its model's class; the only caller checks isVehicle() first.
bool isPlane(const world::Entity& vehicle) {
    return vehicle.vehicleModel->vehicleClass == world::VehicleClass::Plane;
}

std::string landingLabel(const std::string& name, const std::string& landing) {
    return name + ", " + landing + " landing";
}

// The sample at which the track last went from flying to the ground; the last
// sample if it never did.
std::size_t lastTouchdown(const std::vector<TrackSample>& samples) {
    // Walks backward and stops at the latest airborne-to-ground step, so a bounce reports its
    // final touch: flags T T F F T F give index 5. Callers pass tracks of at least two samples.
    for (std::size_t i = samples.size() - 1; i > 0; --i) {
        if (samples[i - 1].airborne && !samples[i].airborne) {
            return i;
        }
    }
    // The fallback looks like a touchdown index, so drawProfiles checks the step again before
    // marking one.
    return samples.size() - 1;
}

// A runway's distance is that of the closer of its two ends, measured horizontally; on a tie the
// earlier runway is kept, since only a strictly smaller distance replaces it.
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

// A diamond 7 px from its centre to each corner, filled with the verdict's colour.
void drawContactMarker(Svg& svg, double x, double y, const std::string& verdict) {
    constexpr double size = 7.0;
    svg.polygon({{x, y - size}, {x + size, y}, {x, y + size}, {x - size, y}},
                verdictColour(verdict), "#111");
}

// Where, how far and how hard, as the run's summary says it.
std::vector<std::string> contactFigures(const Landing& landing) {
    // A negative pastLandingEnd reads as before the landing end, and a negative sideways as right
    // of the centre line; both print as whole metres. pastLandingEnd -240 and sideways 3.6 on
    // runway 2 give "240 m before runway 2's landing end" and "4 m left of its centre line".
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
    // Four lines, with the verdict first, for the label tied to the contact's mark.
    return {"first contact: " + landing.verdict, where, side, sink};
}

// Keeps the labels off the tracks, their ends and the first contacts.
void keepTracksClear(Labels& labels, const MapView& view, const std::vector<Track>& tracks,
                     const std::vector<Landing>& landings) {
    // Reserves a square 2·size pixels wide, centred on a world point projected through the view.
    const auto mark = [&](const world::Vec3& at, double size) {
        labels.keepClear({view.x(at.x) - size, view.y(at.y) - size, 2 * size, 2 * size});
    };
    for (const Track& track : tracks) {
        // Each track's start and end get 4 px squares. Between them a 2 px square is added only
        // once the track has moved 6 px or more since the last one, so a densely sampled track
        // adds few boxes.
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
        // Wider than the mark: a label beside it would read as its own.
        mark(landing.contact.at, 12.0);
    }
}

void drawStart(Svg& svg, double x, double y) { svg.circle(x, y, 3.5, "white", "#222"); }

// A square, not a dot: over the first contact's mark, where a plane that wrecked
// there ended, it still shows.
void drawEnd(Svg& svg, double x, double y) {
    constexpr double half = 3.0;
    svg.rect(x - half, y - half, 2 * half, 2 * half, "#222", "white");
}

// Tracks, the first contacts, and over them each track's start and end.
void drawTracks(Svg& svg, const MapView& view, const std::vector<Track>& tracks,
                const std::vector<Landing>& landings, double top) {
    // Drawing order is tracks, then the contact diamonds over them, then the start circles and end
    // squares over both.
    for (const Track& track : tracks) {
        // An empty colour means a picture of one landing, where height sets the colour against the
        // shared top.
        if (track.colour.empty()) {
            drawTrackByHeight(svg, view, track.samples, top, 2.0);
        } else {
            drawTrack(svg, view, track.samples, track.colour, 2.0);
        }
    }
    for (const Landing& landing : landings) {
        drawContactMarker(svg, view.x(landing.contact.at.x), view.y(landing.contact.at.y),
                          landing.verdict);
    }
    for (const Track& track : tracks) {
        const world::Vec3& start = track.samples.front().position;
        const world::Vec3& end = track.samples.back().position;
        drawStart(svg, view.x(start.x), view.y(start.y));
        drawEnd(svg, view.x(end.x), view.y(end.y));
    }
}

// Names beside the tracks' ends, and on a close-up the contacts' figures.
void labelTracks(const MapView& view, Labels& labels, const std::vector<Track>& tracks,
                 const std::vector<Landing>& landings, bool figures) {
    // Only the close-up carries the contact figures; the full map names the tracks alone.
    if (figures) {
        for (const Landing& landing : landings) {
            labels.placeTied(view.x(landing.contact.at.x), view.y(landing.contact.at.y),
                             contactFigures(landing), 11, "#111", 12.0);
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
    // Projects the world rectangle of bounds onto the panel box.
    const MapView view(bounds.minX, bounds.minY, bounds.maxX, bounds.maxY, panel.left, panel.top,
                       panel.width, panel.height);
    Labels labels(svg, panel);
    // Label space is reserved before anything is drawn. First comes the title's strip, its text
    // width plus 16 px wide and 26 px high, then the scale bar's corner, then the tracks and
    // contacts.
    labels.keepClear({panel.left, panel.top, textWidth(title, 13) + 16, 26});
    labels.keepClear({panel.left, panel.top + panel.height - 44, 150, 44}); // the scale bar
    keepTracksClear(labels, view, tracks, landings);
    // A filled background goes first. The drawing that follows is clipped to the panel, so ground
    // and tracks beyond the bounds stop at its edge, and the border is drawn again after endClip
    // so it lies over them.
    svg.rect(panel.left, panel.top, panel.width, panel.height, "#f6f4ee", "#bbb");
    svg.beginClip(panel.left, panel.top, panel.width, panel.height);
    drawGround(svg, view, world.terrain(), panel);
    drawRunways(svg, view, labels);
    drawTracks(svg, view, tracks, landings, topHeight);
    drawRunwayEnds(svg, view, labels);
    // Airfield names go only on the full map.
    if (!closeUp) {
        drawAirfieldNames(view, labels);
    }
    // Labels are placed last, after everything they must avoid has been reserved.
    labelTracks(view, labels, tracks, landings, closeUp);
    svg.endClip();
    svg.rect(panel.left, panel.top, panel.width, panel.height, "none", "#bbb");
    drawScaleBar(svg, view, panel);
    // The title goes on last, with a halo, so it reads over whatever lies beneath it.
    svg.haloText(panel.left + 8, panel.top + 18, title, 13);
}

void drawMap(Svg& svg, const world::World& world, const std::vector<Track>& tracks,
             const std::vector<Landing>& landings, double top, const Box& panel) {
    // Starts from the runways and grows to take in every track sample, so a flight far from the
    // airfields still fits.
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
    // A plane that touched the ground is shown at its first contact's runway, else at
    // runwayAimedAt. An id that findRunway does not know, or no plane at all, falls back to the
    // runway nearest focus.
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
    // out points from the runway's start toward its end, so the framed point lies past the end, on
    // the far side from the start.
    const world::Vec3 out = world::forward(world::headingTo(runway.start, runway.end));
    Bounds bounds;
    bounds.include(runway.start.x, runway.start.y);
    bounds.include(runway.end.x + out.x * closeUpBeyondEnd,
                   runway.end.y + out.y * closeUpBeyondEnd);
    drawMapPanel(svg, world, tracks, landings, top, bounds, panel, true,
                 "close-up: runway " + std::to_string(runway.id));
}

// The spans of `samples` in which the heading turns faster than turningRate.
std::vector<std::pair<double, double>> turns(const std::vector<TrackSample>& samples) {
    // Heading steps are wrapped by remainder into -180..180, so 359° to 1° counts as 2°, not 358°.
    // A step turns when it exceeds 2° a second times its length, so a 0.25 s step turns past 0.5°.
    std::vector<std::pair<double, double>> spans;
    bool turning = false;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const double seconds = samples[i].time - samples[i - 1].time;
        const double degrees = std::remainder(samples[i].heading - samples[i - 1].heading, 360.0);
        // Steps with no time between their samples never count as turning.
        const bool now = seconds > 0.0 && std::abs(degrees) > turningRate * seconds;
        // A second's pause in a turn is still the one turn.
        const bool resumed = !spans.empty() && samples[i - 1].time - spans.back().second <= 1.0;
        if (now && !turning && !resumed) {
            spans.emplace_back(samples[i - 1].time, samples[i].time);
        } else if (now) {
            spans.back().second = samples[i].time;
        }
        turning = now;
    }
    return spans;
}

// Each plane's height over the whole flight's time, the ground under it, when
// it touched down, and a pale band along it where it turned: a turn costs
// height, and a steeper stretch there is the turn, not a dive.
void drawProfiles(Svg& svg, const world::World& world, const std::vector<Track>& tracks, double top,
                  const Box& panel) {
    svg.rect(panel.left, panel.top, panel.width, panel.height, "white", "#bbb");
    svg.text(panel.left + 8, panel.top + 18, "each plane's height over the whole flight", 13);
    // The time axis runs to the latest plane sample, and to at least 1 s, so it is never of zero
    // length.
    double lastSecond = 1.0;
    for (const Track& track : tracks) {
        if (track.plane) {
            lastSecond = std::max(lastSecond, track.samples.back().time);
        }
    }
    // The plot sits inside the panel with margins of 56 px left, 30 px top, 16 px right and 46 px
    // below.
    const Box frame{panel.left + 56, panel.top + 30, panel.width - 72, panel.height - 76};
    const Plot plot(svg, frame, {0.0, lastSecond, "s"}, {0.0, top, "m"});
    int row = 0;
    for (const Track& track : tracks) {
        if (!track.plane) {
            continue;
        }
        const std::vector<TrackSample>& samples = track.samples;
        std::vector<std::pair<double, double>> flight;
        std::vector<std::pair<double, double>> ground;
        for (const TrackSample& sample : samples) {
            const world::Vec3& at = sample.position;
            flight.emplace_back(plot.x(sample.time), plot.y(at.z));
            // The ground height under each sample, drawn dashed beneath the flight line.
            ground.emplace_back(plot.x(sample.time),
                                plot.y(world.terrain().groundHeight(at.x, at.y)));
        }
        svg.polyline(ground, "#aaa", 1.5, "stroke-dasharray=\"4 3\"");
        // Without assigned colours, planes take one of four height colours by row, at 0.15, 0.38,
        // 0.62 and 0.85 of the scale, repeating from the fifth plane.
        const std::string colour =
            track.colour.empty() ? heightColour(0.15 + 0.7 * (row % 4) / 3.0) : track.colour;
        // Each turn span is drawn as a wide translucent band through the samples whose times fall
        // within it, before the flight line so the line stays on top.
        for (const auto& [from, to] : turns(samples)) {
            std::vector<std::pair<double, double>> turning;
            for (std::size_t i = 0; i < samples.size(); ++i) {
                if (samples[i].time >= from && samples[i].time <= to) {
                    turning.push_back(flight[i]);
                }
            }
            svg.polyline(turning, colour, 9.0, "stroke-opacity=\"0.3\"");
        }
        svg.polyline(flight, colour, 2.0);
        std::string name = track.name;
        const std::size_t touchdown = lastTouchdown(samples);
        // The step is checked again, because lastTouchdown gives the last sample when there was no
        // touchdown; only a real one gets the dot and "down at".
        if (touchdown > 0 && samples[touchdown - 1].airborne && !samples[touchdown].airborne) {
            const TrackSample& down = samples[touchdown];
            svg.circle(plot.x(down.time), plot.y(down.position.z), 3.5, colour, "#222");
            char at[48];
            std::snprintf(at, sizeof at, ": down at %.0f s", down.time);
            name += at;
        }
        // Names stack right-aligned down the panel's top right, 14 px apart.
        svg.haloText(panel.left + panel.width - 20, panel.top + 46 + 14 * row, name, 11, "end",
                     colour);
        ++row;
    }
    svg.text(panel.left + panel.width / 2, panel.top + panel.height - 8,
             "dashed: the ground under the plane; dot: its last touch-down; pale band: turning", 10,
             "middle", "#666");
}

// What the marks mean, in a row under the map; with two landings, their
// colours in place of the heights'.
void drawLegend(Svg& svg, double x, double y, double topHeight,
                const std::vector<std::pair<std::string, std::string>>& landingColours) {
    drawStart(svg, x + 5, y + 5);
    svg.text(x + 14, y + 9, "start", 11);
    drawEnd(svg, x + 60, y + 5);
    svg.text(x + 69, y + 9, "where it ended", 11);
    // The sample marker takes the Landed verdict's colour.
    drawContactMarker(svg, x + 165, y + 5, verdictName(Verdict::Landed));
    svg.text(x + 176, y + 9, "first contact (colour: verdict)", 11);
    // The runway sample is a thick grey bar ending in a dark cross-bar.
    svg.line(x + 350, y + 5, x + 380, y + 5, "#777", 5, "stroke-linecap=\"butt\"");
    svg.line(x + 380, y - 2, x + 380, y + 12, "#111", 2.5);
    svg.text(x + 388, y + 9, "runway, barred at its landing end", 11);
    drawGroundLegend(svg, x + 590, y);
    // With one landing the height scale follows. With two, each landing's colour and label are
    // shown, spaced by the label's text width.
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
    // Only vehicles leave tracks, so a player on foot leaves none.
    for (const world::Entity& entity : world.entities()) {
        if (!entity.isVehicle()) {
            continue;
        }
        std::vector<TrackSample> samples = track.of(entity.handle);
        // Vehicles with fewer than two samples are left off the map and the profiles, but their
        // first contact is still marked.
        if (samples.size() >= 2) {
            everything.insert(everything.end(), samples.begin(), samples.end());
            tracks.push_back({entity.name, isPlane(entity), std::move(samples), ""});
            // The first plane in entity order is the one the close-up follows.
            if (plane == nullptr && isPlane(entity)) {
                plane = &entity;
            }
        }
        if (entity.flight.firstContact) {
            landings.push_back({*entity.flight.firstContact, landingVerdict(world, entity)});
        }
    }
    std::vector<std::pair<std::string, std::string>> landingColours;
    // With a second landing, every track of this run is recoloured and renamed, not only the
    // plane's. The other run's track always counts as a plane.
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
    // One top height over both runs' samples, so the colour scale and the profile axis agree.
    const double top = topHeightOf(everything);
    // Focus starts at the player. It then moves to the first plane track's last touchdown, else to
    // where the first track ended. That plane track can be the other run's when this run has none.
    world::Vec3 focus = world.record(world.playerPed()).position;
    const auto firstPlane =
        std::find_if(tracks.begin(), tracks.end(), [](const Track& t) { return t.plane; });
    if (firstPlane != tracks.end()) {
        focus = firstPlane->samples[lastTouchdown(firstPlane->samples)].position;
    } else if (!tracks.empty()) {
        focus = tracks.front().samples.back().position;
    }

    // On a 1280 by 790 canvas the 700 px map sits at the left, the close-up and profiles are
    // stacked on the right, and the legend runs beneath.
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
