/*
 * Runs one scenario end to end: it loads an optional ground grid, moves into the run folder,
 * builds and populates the world, schedules the scenario's events, loads a plugin and advances one
 * frame at a time until time runs out or the scenario's stop rule ends the run, then writes the
 * outputs and answers the summary. The frame hook set here captures the world, the event schedule
 * and the track recorder by reference, so it is set before the plugin loads and cleared before
 * those locals go away. runScenario wraps the work so that an interruption leaves no run-folder
 * files behind.
 */
#include "sim/run/run.h"

#include "host/kept_calls.h"
#include "host/stand_in.h"
#include "host/trace.h"
#include "host/world/natives.h"
#include "host/world/world.h"
#include "sim/checks/short_text.h"
#include "sim/outputs/flight_picture.h"
#include "sim/outputs/output_file.h"
#include "sim/outputs/run_folder.h"
#include "sim/outputs/screen_output.h"
#include "sim/outputs/summary.h"
#include "sim/outputs/track.h"
#include "sim/process/interruption.h"
#include "sim/process/plugin_loader.h"
#include "sim/process/progress.h"
#include "sim/process/working_directory.h"
#include "sim/scenario/cast.h"
#include "sim/scenario/events.h"
#include "sim/scenario/ground_file.h"
#include "sim/verdict/scorecard.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

namespace sim {
namespace {

// A grounded vehicle counts as at rest only below this speed, in the same units as the entity's
// speed.
constexpr double parkedSpeed = 1.0;

// True only for a vehicle that still exists, is on the ground, moves slower than parkedSpeed and
// lies within rule.within of rule.near horizontally; for example, speed 0.4 and 30 off with within
// 50 counts as parked.
bool parked(const world::World& world, const Cast& cast, const StopWhenParked& rule) {
    const world::Entity* vehicle = world.find(cast.at(rule.vehicle));
    return vehicle != nullptr && !vehicle->airborne && vehicle->speed < parkedSpeed &&
           world::horizontalDistance(vehicle->position, rule.near) <= rule.within;
}

bool wrecked(const world::World& world, const Cast& cast, const StopWhenParked& rule) {
    // A vehicle that has been removed has no entity here, so it reads as not wrecked.
    const world::Entity* vehicle = world.find(cast.at(rule.vehicle));
    return vehicle != nullptr && vehicle->wrecked;
}

// A first contact off the runway being landed at decides the landing's
// verdict: nothing the plane does afterwards changes it.
bool touchedDownOffRunway(const world::World& world, const Cast& cast, const StopWhenParked& rule) {
    const world::Entity* vehicle = world.find(cast.at(rule.vehicle));
    // Until there is a first contact this answers false, and the check repeats on every frame.
    if (vehicle == nullptr || !vehicle->flight.firstContact) {
        return false;
    }
    const world::Contact& contact = *vehicle->flight.firstContact;
    // A contact on a runway that findRunway does not know answers false, so the run goes on.
    const world::Runway* runway = world::findRunway(contact.runway);
    // The verdict uses the distance past the landing end and the sideways offset recorded at the
    // moment of contact.
    return runway != nullptr && !onRunway(contact.pastLandingEnd, contact.sideways, *runway);
}

// The scenario by its file's name (where it lies says nothing of the flight),
// and the verdict on the first plane that flew, as the summary records it.
// The recorder's log record when it stopped or never started: what it wrote
// then is no whole recording, and none is kept.
std::optional<std::string> recorderStopped(const std::filesystem::path& log) {
    // If the log cannot be opened, getline fails at once and the answer is nullopt.
    std::ifstream input(log);
    for (std::string line; std::getline(input, line);) {
        for (const char* words : {"recording stopped: ", "recording off: "}) {
            // The first matching line wins, and the text kept runs from the matched words to the
            // line's end, dropping whatever came before them.
            if (const std::size_t at = line.find(words); at != std::string::npos) {
                return line.substr(at);
            }
        }
    }
    return std::nullopt;
}

std::string pictureTitle(const Scenario& scenario, const nlohmann::ordered_json& summary) {
    std::string title = std::filesystem::path(scenario.file).filename().string();
    // The entities are read as a JSON object whose keys name them, in the order the summary wrote
    // them.
    const auto& entities = summary["entities"];
    const auto plane = std::find_if(entities.begin(), entities.end(),
                                    [](const auto& entity) { return entity.contains("flight"); });
    if (plane != entities.end()) {
        const auto& flight = (*plane)["flight"];
        title += ": " + plane.key() + " " + flight["verdict"].get<std::string>();
        // Runway 0 leaves the runway out; for example, land.json with plane landed at runway 3
        // gives "land.json: plane landed at runway 3".
        if (const int runway = flight["runway"].get<int>()) {
            title += " at runway " + std::to_string(runway);
        }
    }
    return title;
}

// As the title gives this run's: the verdict, and the runway of the first contact.
std::string besideVerdict(const BesideRun& beside) {
    if (!beside.contact) {
        return "no touch-down";
    }
    // For example, verdict "landed" with a contact on runway 2 gives "landed at runway 2".
    return beside.verdict + " at runway " + std::to_string(beside.contact->runway);
}

nlohmann::ordered_json runScenarioIn(const Scenario& scenario, const std::filesystem::path& out,
                                     const RunOptions& options) {
    // Read before the working directory changes, so that a relative path works.
    std::optional<world::HeightGrid> ground;
    // With no ground file the world keeps its own terrain.
    if (!options.ground.empty()) {
        ground = loadGroundGrid(options.ground);
    }
    prepareRunFolder(out);
    // From here on, relative names such as the trace, the log and the outputs resolve inside out.
    const WorkingDirectory game(out);
    if (scenario.ini) {
        // Written before any plugin loads, so it is already in place when the plugin starts.
        OutputFile("Volmira.ini").write(*scenario.ini);
    }

    WorldSettings settings = options.settings;
    // The scenario's frame rate applies only when the settings did not choose one explicitly.
    if (scenario.framesPerSecond && !settings.framesPerSecondChosen) {
        settings.definition.framesPerSecond = *scenario.framesPerSecond;
    }
    world::World world(settings.definition);
    if (ground) {
        world.terrain().useGrid(*ground);
    }
    const Cast cast = populate(world, scenario);
    // The schedule is built after populate because it resolves scenario ids through the cast.
    EventSchedule events(scenario, cast, world);
    TrackRecorder track;
    // Records the starting state before any frame steps.
    track.record(world);
    world::installNatives(world);
    // Each frame steps the world, then applies due events, then records, so every track point
    // includes that frame's events.
    host::setFrameHook([&] {
        world.step();
        events.apply(world);
        track.record(world);
    });

    std::optional<OutputFile> trace;
    if (options.trace) {
        trace.emplace("natives.trace");
    }
    // Calls are kept only when the trace or the watcher will read them.
    const bool callsRead = options.trace || options.watch;
    host::keepCalls(callsRead);
    // A recording uses the recorder build even when a plugin path is also given.
    if (!options.record.empty()) {
        loadPlugin(recorderPlugin());
    } else if (!options.plugin.empty()) {
        loadPlugin(options.plugin);
    } else {
        loadPlugin();
    }
    // For example, 60 seconds at 1/30 s per frame gives 1800 frames.
    std::uint64_t frames = frameAt(scenario.seconds, world.frameSeconds());
    RunEnd ended = RunEnd::Time;
    bool parkedOnce = false;
    std::string line;
    // A long scenario shows how far it has come once it has taken a minute.
    Progress progress(frames, "frames", std::chrono::minutes(1));
    while (world.frame() < frames) {
        stopIfInterrupted();
        progress.reached(world.frame());
        // Advancing one frame at a time lets the stop rules below be checked after every frame.
        host::runFrames(1);
        if (callsRead) {
            const std::vector<host::NativeCall> calls = host::takeRecordedCalls();
            if (options.watch) {
                options.watch(world, calls);
            }
            if (trace) {
                for (const host::NativeCall& call : calls) {
                    // The line buffer is reused across calls rather than built anew each time.
                    line = host::traceLine(call);
                    line += '\n';
                    trace->write(line);
                }
            }
        }
        // The checks run in a fixed order: a wreck wins over an off-runway contact on the same
        // frame, and both end the run at once.
        if (scenario.until && wrecked(world, cast, *scenario.until)) {
            ended = RunEnd::Wrecked;
            break;
        }
        if (scenario.until && touchedDownOffRunway(world, cast, *scenario.until)) {
            ended = RunEnd::OffRunway;
            break;
        }
        if (scenario.until && !parkedOnce && parked(world, cast, *scenario.until)) {
            // Watched a while longer: does it stay at rest?
            parkedOnce = true;
            ended = RunEnd::Until;
            // Once the vehicle is parked, the run is shortened but never lengthened: parked at
            // frame 900 with then 5 s at 30 frames per second gives min(1800, 1050) = 1050. A
            // later wreck or off-runway contact can still replace Until.
            frames = std::min(frames,
                              world.frame() + frameAt(scenario.until->then, world.frameSeconds()));
        }
    }
    // The hook is cleared before the world, events and track it refers to go out of scope.
    host::setFrameHook({});
    if (trace) {
        trace->close();
    }
    if (!options.record.empty()) {
        // The recorder hands its last events to the system when it is unloaded.
        unloadPlugin();
        if (const std::optional<std::string> stopped = recorderStopped("Volmira.log")) {
            throw std::runtime_error(shortPath(options.record) +
                                     ": not written, the recorder logged \"" + *stopped + "\"");
        }
        std::filesystem::create_directories(options.record.parent_path());
        std::filesystem::copy_file("Volmira.vrec", options.record,
                                   std::filesystem::copy_options::overwrite_existing);
    }

    writeScreenText("screen.txt", world.screen(), world.frameSeconds());
    writeTrackCsv("track.csv", track, world);
    // The summary reflects how the loop ended; its "landing" string feeds both picture titles.
    nlohmann::ordered_json summary = summarize(world, scenario, ended);
    writeSummary("summary.json", summary);
    const std::string landing = summary["landing"].get<std::string>();
    // With a run beside this one, the title names both landings, each with its verdict.
    if (options.picture && options.beside) {
        const std::string title = pictureTitle(scenario, summary) + " (" + landing +
                                  " landing); its " + options.beside->landing +
                                  " landing: " + besideVerdict(*options.beside);
        writeFlightPicture("flight.svg", world, track, title,
                           SecondLanding{landing, *options.beside});
    } else if (options.picture) {
        writeFlightPicture("flight.svg", world, track,
                           pictureTitle(scenario, summary) + " (" + landing + " landing)");
    }
    return summary;
}

} // namespace

nlohmann::ordered_json runScenario(const Scenario& scenario, const std::filesystem::path& out,
                                   const RunOptions& options) {
    try {
        // Any other exception passes through and leaves the folder's files as they are.
        return runScenarioIn(scenario, out, options);
    } catch (const Interrupted&) {
        // Nothing half-written stays: the plugin's log and trace stop mid-run.
        for (const std::string_view name : runFolderFiles()) {
            // Removal errors are ignored, so a file that was never written does not stop the
            // cleanup.
            std::error_code ignored;
            std::filesystem::remove(out / name, ignored);
        }
        throw;
    }
}

} // namespace sim
