#include "sim/flight/recorded_start.h"

#include "host/world/models.h"
#include "host/world/world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <utility>

namespace sim {
namespace {

// Two seconds of frames at most for the line; fewer when a task comes sooner.
constexpr std::uint64_t startFrames = 120;
// Slower than this the vehicle is standing, and the reads give no heading.
constexpr double standingSpeed = 0.5;

std::string hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

} // namespace

StartEstimate estimateStart(const FlightReads& reads, double frameSeconds) {
    StartEstimate start;
    if (reads.positions.empty()) {
        return start;
    }
    const auto& [firstFrame, first] = *reads.positions.begin();
    std::uint64_t lastFrame = firstFrame + startFrames;
    // The first task ends the straight flight, and so does the first press: a
    // landing flown by the plugin itself may give the pilot no task at all.
    // One before the first read leaves no straight flight to draw a line
    // through: the vehicle starts where it was first read, at rest.
    if (!reads.phases.empty()) {
        lastFrame = std::max(firstFrame, std::min(lastFrame, reads.phases.front().frame));
    }
    if (!reads.presses.empty()) {
        lastFrame = std::max(firstFrame, std::min(lastFrame, reads.presses.front().first));
    }
    const auto last = std::prev(reads.positions.upper_bound(lastFrame));
    start.at = first;
    start.heading = reads.madeHeading.value_or(0.0);
    if (last->first == firstFrame) {
        return start;
    }
    const double seconds = static_cast<double>(last->first - firstFrame) * frameSeconds;
    const double dx = last->second.x - first.x;
    const double dy = last->second.y - first.y;
    start.speed = std::hypot(dx, dy) / seconds;
    start.verticalSpeed = (last->second.z - first.z) / seconds;
    if (start.speed < standingSpeed) {
        start.speed = 0.0;
        start.verticalSpeed = 0.0;
        return start;
    }
    // Moving, it faces along its line, whatever heading it was made with.
    start.heading = world::headingFromVector(dx, dy);
    // Back along the line to frame 0, so that the world's first step brings
    // the vehicle to where the game's first read found it.
    const double back = static_cast<double>(firstFrame) * frameSeconds;
    start.at = {first.x - dx / seconds * back, first.y - dy / seconds * back,
                first.z - start.verticalSpeed * back};
    return start;
}

Scenario scenarioFromRecording(const FlightReads& reads, const std::optional<std::string>& ini,
                               const std::string& title, int framesPerSecond) {
    const double frameSeconds = 1.0 / static_cast<double>(framesPerSecond);
    Scenario scenario;
    scenario.file = title;
    scenario.seconds = static_cast<double>(std::max<std::uint64_t>(reads.frames, 1)) * frameSeconds;
    scenario.ini = ini;
    const world::ModelCatalogue models;
    if (reads.aimedVehicle != 0) {
        const world::Model* aimed = models.byHash(reads.aimedModel);
        throw StartError("the player aimed at a vehicle (" +
                         (aimed != nullptr ? aimed->name : "model " + hex(reads.aimedModel)) +
                         ") and handed it over; the recording holds its model but not its heading "
                         "and speed when the key was pressed, so the world cannot be set up as "
                         "the game was");
    }
    const StartEstimate start = estimateStart(reads, frameSeconds);
    if (reads.vehicle != 0) {
        const world::Model* model = models.byHash(reads.model);
        if (model == nullptr) {
            throw StartError("the player's vehicle is of model " + hex(reads.model) +
                             ", which the world does not know");
        }
        scenario.vehicles.push_back(
            {"vehicle", model->name, start.at, start.heading, start.speed, start.verticalSpeed});
        scenario.player.seating = Seating{"vehicle", world::driverSeat};
    } else {
        scenario.player.at = start.at;
    }
    for (const PressRun& press : reads.presses) {
        const std::uint64_t frames = press.last - press.first + 1;
        Event event;
        event.at = static_cast<double>(press.first) * frameSeconds;
        event.action = PressControl{press.control, static_cast<double>(frames) * frameSeconds};
        scenario.events.push_back(std::move(event));
    }
    for (const WaypointChange& change : reads.waypoints) {
        if (change.frame <= 1) {
            scenario.waypoint = change.position;
            continue;
        }
        Event event;
        event.at = static_cast<double>(change.frame) * frameSeconds;
        event.action = SetWaypoint{change.position};
        scenario.events.push_back(std::move(event));
    }
    return scenario;
}

} // namespace sim
