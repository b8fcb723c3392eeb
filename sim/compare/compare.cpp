#include "sim/compare/compare.h"

#include "sim/compare/compare_outputs.h"
#include "sim/flight/comparison.h"
#include "sim/flight/recorded_start.h"
#include "sim/flight/world_flight.h"
#include "sim/outputs/run_folder.h"
#include "sim/recording/recording_file.h"

#include <cstdio>

namespace sim {
namespace {

void printStart(const FlightReads& game, const Scenario& scenario, int framesPerSecond) {
    if (game.tickFrames > 0 && game.lastTick > game.firstTick) {
        std::printf("recorded: %llu frames at %.1f frames a second; the world runs at %d\n",
                    static_cast<unsigned long long>(game.frames),
                    1000.0 * static_cast<double>(game.tickFrames) /
                        static_cast<double>(game.lastTick - game.firstTick),
                    framesPerSecond);
    }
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

ExitStatus compareRecording(const std::filesystem::path& file, const std::filesystem::path& out,
                            WorldSettings settings, bool keepFrameRate,
                            const std::filesystem::path& assumptionsFile) {
    const Recording recording = readRecording(file);
    const FlightReads game = readFlight(recording);
    if (!keepFrameRate) {
        settings.framesPerSecond = recordedFramesPerSecond(game);
    }
    const Scenario scenario = scenarioFromRecording(
        game, recording.configuration, file.filename().string(), settings.framesPerSecond);

    const FolderClaim claim = claimOutputFolder(
        out, "compare", {"compare.csv", "compare.svg", "world"}, {file, assumptionsFile});
    const WorldFlight world = flyInWorld(scenario, out / "world", settings, true);
    const Comparison comparison = compareFlights(game, world.reads, world.positions);
    writeComparisonCsv(out / "compare.csv", comparison, settings.frameSeconds());
    writeComparisonPicture(out / "compare.svg", comparison, game, world.reads,
                           "compare: " + file.filename().string(), settings.frameSeconds());

    std::printf("%s held against the world\n", file.string().c_str());
    printStart(game, scenario, settings.framesPerSecond);
    std::printf("%s", describeComparison(comparison, settings.frameSeconds()).c_str());
    for (const char* name : {"compare.csv", "compare.svg", "world"}) {
        std::printf("  %-12s %s\n", name, (out / name).string().c_str());
    }
    return ExitStatus::done;
}

} // namespace sim
