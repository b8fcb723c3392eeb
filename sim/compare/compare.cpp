/*
 * Sets up a comparison from a recording, then flies it in the world and reports on it.
 * startComparison reads the recording and pulls the game's flight out of it. Unless the frame rate
 * is kept, it replaces the world's frame rate with the recording's, then builds the starting
 * scenario from the recording. compareRecording flies that scenario in the world under out/world
 * and compares the two tracks. It then writes compare.csv and compare.svg and prints a summary.
 * The frame rate stored in the start's settings is used both for the world's run and for every
 * frame-to-seconds conversion in the outputs.
 */
#include "sim/compare/compare.h"

#include "sim/compare/compare_outputs.h"
#include "sim/flight/comparison.h"
#include "sim/flight/recorded_start.h"
#include "sim/flight/world_flight.h"
#include "sim/recording/recording_file.h"

#include <cstdio>
#include <utility>

namespace sim {
namespace {

void printStart(const FlightReads& game, const Scenario& scenario, int framesPerSecond) {
    // Printed only when at least one frame passed between ticks and the clock moved forward. For
    // example, 600 tick frames over 10000 ms gives 60.0 frames a second. recordedFramesPerSecond
    // uses the same guard.
    if (game.tickFrames > 0 && game.lastTick > game.firstTick) {
        std::printf("recorded: %llu frames at %.1f frames a second; the world runs at %d\n",
                    static_cast<unsigned long long>(game.frames),
                    1000.0 * static_cast<double>(game.tickFrames) /
                        static_cast<double>(game.lastTick - game.firstTick),
                    framesPerSecond);
    }
    // A scenario with no vehicles starts the player on foot. Otherwise only the first vehicle is
    // described.
    if (scenario.vehicles.empty()) {
        std::printf("start: the player on foot at (%.1f, %.1f, %.1f)\n", scenario.player.at.x,
                    scenario.player.at.y, scenario.player.at.z);
        return;
    }
    const VehicleSetup& vehicle = scenario.vehicles.front();
    std::printf("start: %s at (%.1f, %.1f, %.1f), heading %.1f, %.1f m/s, %.2f m/s up\n",
                vehicle.model.c_str(), vehicle.at.x, vehicle.at.y, vehicle.at.z, vehicle.heading,
                vehicle.speed, vehicle.verticalSpeed);
}

} // namespace

ComparisonStart startComparison(const std::filesystem::path& file, WorldSettings settings,
                                bool keepFrameRate) {
    const Recording recording = readRecording(file);
    FlightReads game = readFlight(recording);
    // This must happen before scenarioFromRecording, which takes the frame rate the world will run
    // at.
    if (!keepFrameRate) {
        settings.definition.framesPerSecond = recordedFramesPerSecond(game);
    }
    Scenario scenario =
        scenarioFromRecording(game, recording.configuration, file.filename().string(),
                              settings.definition.framesPerSecond);
    // The start carries the settings as chosen here, so the world's run and the outputs use the
    // same frame length.
    return {file, std::move(game), std::move(scenario), settings, tornBlockNote(file, recording)};
}

ExitStatus compareRecording(const ComparisonStart& start, const std::filesystem::path& out) {
    const WorldSettings& settings = start.settings;
    // The final true asks flyInWorld for everything, which turns on both the trace and the picture
    // for the world's run.
    const WorldFlight world = flyInWorld(start.scenario, out / "world", settings, true);
    // The world's per-frame positions fill in frames on which the world's plugin made no read of
    // its vehicle.
    const Comparison comparison = compareFlights(start.game, world.reads, world.positions);
    writeComparisonCsv(out / "compare.csv", comparison, settings.definition.frameSeconds());
    writeComparisonPicture(out / "compare.svg", comparison, start.game, world.reads,
                           "compare: " + start.file.filename().string(),
                           settings.definition.frameSeconds());

    std::printf("%s held against the world\n", start.file.string().c_str());
    if (!start.tornNote.empty()) {
        std::printf("%s\n", start.tornNote.c_str());
    }
    printStart(start.game, start.scenario, settings.definition.framesPerSecond);
    std::printf("%s", describeComparison(comparison, settings.definition.frameSeconds()).c_str());
    // Answers done however large the error is, because the size of the error is the finding rather
    // than a failure.
    return ExitStatus::done;
}

} // namespace sim
