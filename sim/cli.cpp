#include "sim/cli.h"

#include "sim/assumptions/settings_options.h"
#include "sim/compare/recording_commands.h"
#include "sim/outputs/summary.h"
#include "sim/replay/recording_file.h"
#include "sim/replay/replay.h"
#include "sim/run.h"
#include "sim/scenario/scenario.h"
#include "sim/soak/soak.h"
#include "sim/sweep/sweep.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace sim {
namespace {

constexpr int usageError = 2;

int runOne(const std::filesystem::path& scenarioFile, const std::filesystem::path& out,
           RunOptions options) {
    // Read and checked before anything is written.
    const Scenario scenario = loadScenario(scenarioFile);
    const std::filesystem::path directory = std::filesystem::absolute(out);
    if (!options.record.empty()) {
        options.record = std::filesystem::absolute(options.record);
    }
    if (!options.plugin.empty()) {
        options.plugin = std::filesystem::absolute(options.plugin);
    }
    const nlohmann::ordered_json summary = runScenario(scenario, directory, options);
    std::printf("%s: %s", scenarioFile.string().c_str(), describeSummary(summary).c_str());
    for (const char* name : {"Volmira.log", "natives.trace", "screen.txt", "track.csv",
                             "summary.json", "flight.svg"}) {
        std::printf("  %-14s %s\n", name, (directory / name).string().c_str());
    }
    if (!options.record.empty()) {
        std::printf("  %-14s %s\n", "recording", options.record.string().c_str());
    }
    return 0;
}

int replayOne(const std::filesystem::path& file, const std::filesystem::path& out,
              const std::filesystem::path& plugin) {
    // Refused before anything is written.
    const Recording recording = readRecording(file);
    const std::filesystem::path module =
        plugin.empty() ? plugin : std::filesystem::absolute(plugin);
    const int status = replayRecording(recording, std::filesystem::absolute(out), module);
    if (status == 0) {
        std::printf("%s: the plugin did all that was recorded (%zu events)\n",
                    file.string().c_str(), recording.events.size());
    }
    return status;
}

} // namespace

int runCommandLine(int argc, char** argv) {
    CLI::App app("volmira-sim: runs the Volmira plugin against a simulated world");
    app.set_version_flag("--version", "volmira-sim " VOLMIRA_VERSION);
    app.require_subcommand(1);
    // Paths may start with '/': never read them as Windows-style options.
    app.allow_windows_style_options(false);

    std::filesystem::path scenarioFile;
    std::filesystem::path runOut;
    CLI::App* run = app.add_subcommand("run", "run one scenario");
    run->add_option("SCENARIO", scenarioFile, "the scenario file (JSON)")->required();
    run->add_option("--out", runOut, "the folder to write the outputs into")->required();
    RunOptions runOptions;
    run->add_option("--record", runOptions.record,
                    "run the recorder build and keep its recording in this file");
    run->add_option("--plugin", runOptions.plugin, "load this plugin module instead");
    // The world's guesses and frame rate, for the commands that run the world.
    SettingsOptions runSettings;
    addSettingsOptions(*run, runSettings);

    std::filesystem::path recordingFile;
    std::filesystem::path replayOut;
    std::filesystem::path replayPlugin;
    CLI::App* replay = app.add_subcommand("replay", "replay a recording against today's plugin");
    replay->add_option("RECORDING", recordingFile, "the recording (Volmira.vrec)")->required();
    replay->add_option("--out", replayOut, "the folder to write the outputs into")->required();
    replay->add_option("--plugin", replayPlugin, "load this plugin module instead");

    SweepOptions sweep;
    CLI::App* sweepCommand = app.add_subcommand("sweep", "land many times at every airstrip");
    sweepCommand->add_option("--out", sweep.out, "the folder to write the outputs into")
        ->required();
    sweepCommand->add_option("--model", sweep.model, "the plane model")->capture_default_str();
    sweepCommand->add_option("--runs", sweep.runs, "landings per airstrip")
        ->capture_default_str()
        ->check(CLI::Range(1, 1000));
    sweepCommand->add_option("--seed", sweep.seed, "seed of the start positions")
        ->capture_default_str();
    sweepCommand->add_option("--airstrip", sweep.airstrips, "only this airstrip (repeatable)")
        ->check(CLI::Range(1, 9));
    SettingsOptions sweepSettings;
    addSettingsOptions(*sweepCommand, sweepSettings);

    const SoakCommand soak = addSoakCommand(app);

    // compare and calibrate: recordings from the game against the world.
    const RecordingCommands recordingCommands = addRecordingCommands(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return usageError;
    }
    try {
        // Settings are checked before anything is written or run.
        if (*run) {
            runOptions.settings = resolveSettings(runSettings);
        }
        if (*sweepCommand) {
            sweep.settings = resolveSettings(sweepSettings);
        }
        if (*run) {
            return runOne(scenarioFile, runOut, runOptions);
        }
        if (*replay) {
            return replayOne(recordingFile, replayOut, replayPlugin);
        }
        if (recordingCommands.chosen()) {
            return recordingCommands.run();
        }
        if (soak.command != nullptr && *soak.command) {
            return soak.run();
        }
        return runSweep(sweep);
    } catch (const RecordingError& error) {
        std::fprintf(stderr, "%s: refused: %s\n", recordingFile.string().c_str(), error.what());
        return usageError;
    } catch (const ScenarioError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return usageError;
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return usageError;
    }
}

} // namespace sim
