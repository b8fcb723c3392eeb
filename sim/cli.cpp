#include "sim/cli.h"

#include "sim/assumptions/settings_options.h"
#include "sim/checks/path_checks.h"
#include "sim/compare/recording_commands.h"
#include "sim/exit_status.h"
#include "sim/outputs/summary.h"
#include "sim/process/plugin_loader.h"
#include "sim/replay/recording_file.h"
#include "sim/replay/replay.h"
#include "sim/run.h"
#include "sim/scenario/ground_file.h"
#include "sim/scenario/scenario.h"
#include "sim/sensitivity/sensitivity.h"
#include "sim/soak/soak.h"
#include "sim/sweep/sweep.h"
#include "sim/version.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

namespace sim {
namespace {

// A module given with --plugin is a path like any other (exit 2 when it is
// missing); one that is there but does not load is the plugin's fault (exit 3).
std::filesystem::path checkedPlugin(const std::filesystem::path& plugin) {
    if (plugin.empty()) {
        return plugin;
    }
    checkInputFile(plugin);
    return std::filesystem::absolute(plugin);
}

int runOne(const std::filesystem::path& scenarioFile, const std::filesystem::path& out,
           RunOptions options) {
    const Scenario scenario = loadScenario(scenarioFile);
    checkOutputFolder(out);
    if (!options.ground.empty()) {
        loadGroundGrid(options.ground);
        options.ground = std::filesystem::absolute(options.ground);
    }
    if (!options.record.empty()) {
        checkOutputFile(options.record);
        options.record = std::filesystem::absolute(options.record);
    }
    options.plugin = checkedPlugin(options.plugin);
    if (!options.record.empty()) {
        const std::filesystem::path recorder = recorderPlugin();
        if (!std::filesystem::exists(recorder)) {
            throw PluginError(recorder.string() +
                              ": the recorder build is not there; it is built with everything "
                              "else, not with volmira-sim alone");
        }
        checkPlugin(recorder);
    } else if (!options.plugin.empty()) {
        checkPlugin(options.plugin);
    }
    const std::filesystem::path directory = std::filesystem::absolute(out);
    const nlohmann::ordered_json summary = runScenario(scenario, directory, options);
    std::printf("%s: %s", scenarioFile.string().c_str(), describeSummary(summary).c_str());
    for (const char* name : {"Volmira.log", "natives.trace", "screen.txt", "track.csv",
                             "summary.json", "flight.svg"}) {
        std::printf("  %-14s %s\n", name, (directory / name).string().c_str());
    }
    if (!options.record.empty()) {
        std::printf("  %-14s %s\n", "recording", options.record.string().c_str());
    }
    return exit_status::done;
}

int replayOne(const std::filesystem::path& file, const std::filesystem::path& out,
              const std::filesystem::path& plugin) {
    Recording recording;
    try {
        recording = readRecording(file);
    } catch (const RecordingError& error) {
        throw InputError(file.string() + ": refused: " + error.what());
    }
    checkOutputFolder(out);
    const std::filesystem::path module = checkedPlugin(plugin);
    if (!module.empty()) {
        checkPlugin(module);
    }
    const int status = replayRecording(recording, std::filesystem::absolute(out), module);
    if (status == exit_status::done) {
        std::printf("%s: the plugin did all that was recorded (%zu events)\n",
                    file.string().c_str(), recording.events.size());
    }
    return status;
}

bool looksLikeOption(const std::string& word) {
    return word.size() > 1 && word[0] == '-' &&
           (word[1] == '-' || (word[1] >= 'a' && word[1] <= 'z') ||
            (word[1] >= 'A' && word[1] <= 'Z'));
}

// The options of a sweep, for the sweep and the studies made of sweeps.
void addSweepOptions(CLI::App& command, SweepOptions& sweep, SettingsOptions& settings) {
    command.add_option("--out", sweep.out, "the folder to write the outputs into")->required();
    command.add_option("--model", sweep.model, "the plane model")->capture_default_str();
    command.add_option("--runs", sweep.runs, "landings per airstrip")
        ->capture_default_str()
        ->check(CLI::Range(1, 1000));
    command.add_option("--seed", sweep.seed, "seed of the start positions")->capture_default_str();
    command.add_option("--airstrip", sweep.airstrips, "only this airstrip (repeatable)")
        ->check(CLI::Range(1, 9));
    command.add_option("--ground", sweep.ground,
                       "a height grid sampled in the game, over the world's ground");
    addSettingsOptions(command, settings);
}

// CLI11 names the first thing missing, not the thing that is wrong: an
// unknown command reads "A subcommand is required", an unknown option before
// a required argument "SCENARIO is required". Both are looked for first.
std::optional<std::string> unknownWord(CLI::App& app, int argc, char** argv) {
    if (argc < 2) {
        return std::nullopt;
    }
    const std::string first = argv[1];
    CLI::App* scope = &app;
    std::string where = "volmira-sim";
    if (!looksLikeOption(first)) {
        std::string commands;
        scope = nullptr;
        for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
            commands += (commands.empty() ? "" : ", ") + command->get_name();
            if (command->get_name() == first) {
                scope = command;
            }
        }
        if (scope == nullptr) {
            return "unknown command \"" + first + "\"; the commands are " + commands;
        }
        where += " " + first;
    }
    for (int index = scope == &app ? 1 : 2; index < argc; ++index) {
        const std::string word = argv[index];
        if (word == "--") {
            break;
        }
        if (looksLikeOption(word) &&
            scope->get_option_no_throw(word.substr(0, word.find('='))) == nullptr) {
            std::string message = "unknown option " + word;
            message.append(" (see ").append(where).append(" --help)");
            return message;
        }
    }
    return std::nullopt;
}

int parseAndRun(int argc, char** argv) {
    CLI::App app("volmira-sim: runs the Volmira plugin against a simulated world");
    app.set_version_flag("--version", "volmira-sim " VOLMIRA_SIM_VERSION);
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
    run->add_option("--ground", runOptions.ground,
                    "a height grid sampled in the game, over the world's ground (docs/sim.md)");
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
    SettingsOptions sweepSettings;
    CLI::App* sweepCommand = app.add_subcommand("sweep", "land many times at every airstrip");
    addSweepOptions(*sweepCommand, sweep, sweepSettings);

    // The sweep once per setting of the sensitivity study; its settings are the base.
    SweepOptions study;
    SettingsOptions studySettings;
    CLI::App* sensitivity = app.add_subcommand(
        "sensitivity", "the sweep once per setting: how far each guess moves the verdicts");
    addSweepOptions(*sensitivity, study, studySettings);

    SoakOptions soak;
    CLI::App* soakCommand = nullptr;
    if (soakAvailable()) {
        soakCommand = app.add_subcommand(
            "soak", "random scenarios with faults, invariants checked every frame");
        soakCommand->add_option("--seed", soak.seed, "seed of the scenarios and faults")
            ->capture_default_str();
        soakCommand->add_option("--seconds", soak.seconds, "simulated seconds to run")
            ->capture_default_str()
            ->check(CLI::PositiveNumber);
        soakCommand->add_option(
            "--out", soak.out,
            "the game's folder (default: volmira-soak-SEED in the temporary folder)");
    }

    // compare and calibrate: recordings from the game against the world.
    const RecordingCommands recordingCommands = addRecordingCommands(app);

    if (const std::optional<std::string> unknown = unknownWord(app, argc, argv)) {
        throw InputError(*unknown);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return exit_status::badInput;
    }
    // Settings are checked before anything is written or run.
    if (*run) {
        runOptions.settings = resolveSettings(runSettings);
        return runOne(scenarioFile, runOut, runOptions);
    }
    if (*sensitivity) {
        study.settings = resolveSettings(studySettings);
        return runSensitivity(study);
    }
    if (*replay) {
        return replayOne(recordingFile, replayOut, replayPlugin);
    }
    if (recordingCommands.chosen()) {
        return recordingCommands.run();
    }
    if (soakCommand != nullptr && *soakCommand) {
        return runSoak(soak);
    }
    sweep.settings = resolveSettings(sweepSettings);
    return runSweep(sweep);
}

} // namespace

int runCommandLine(int argc, char** argv) {
    try {
        return parseAndRun(argc, argv);
    } catch (const InputError& error) {
        std::fprintf(stderr, "volmira-sim: %s\n", error.what());
        return exit_status::badInput;
    } catch (const PluginError& error) {
        std::fprintf(stderr, "volmira-sim: %s\n", error.what());
        return exit_status::pluginNotLoaded;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "volmira-sim: stopped: %s\n", error.what());
        return exit_status::stopped;
    } catch (...) {
        std::fprintf(stderr, "volmira-sim: stopped by an unknown failure\n");
        return exit_status::stopped;
    }
}

} // namespace sim
