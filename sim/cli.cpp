/*
 * Builds volmira-sim's command line with CLI11, refuses unknown commands and options itself before
 * CLI11 parses, and hands the chosen command to its runner. Each runner checks its inputs and
 * output folder first, then claims the folder, then does the work. Failures travel as exceptions
 * to runCommandLine, which alone turns them into one stderr line and an exit status: InputError
 * gives badInput, PluginError gives pluginNotLoaded, and anything else gives stopped.
 */
#include "sim/cli.h"

#include "sim/assumptions/settings_options.h"
#include "sim/checks/exit_status.h"
#include "sim/checks/option_checks.h"
#include "sim/checks/path_checks.h"
#include "sim/outputs/run_folder.h"
#include "sim/outputs/summary.h"
#include "sim/process/plugin_loader.h"
#include "sim/recording/recording_file.h"
#include "sim/recording_commands.h"
#include "sim/replay/replay.h"
#include "sim/run/run.h"
#include "sim/scenario/ground_file.h"
#include "sim/scenario/scenario.h"
#include "sim/sensitivity/sensitivity.h"
#include "sim/soak/soak.h"
#include "sim/sweep/sweep.h"
#include "sim/version.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace sim {
namespace {

// A module given with --plugin is a path like any other (exit 2 when it is
// missing); one that is there but does not load is the plugin's fault (exit 3).
std::filesystem::path checkedPlugin(const std::filesystem::path& plugin) {
    // With no --plugin given, the empty path passes through unchecked, and callers skip the plugin
    // check for it.
    if (plugin.empty()) {
        return plugin;
    }
    checkInputFile(plugin);
    // Made absolute after the check, so the path handed on does not depend on the working folder.
    return std::filesystem::absolute(plugin);
}

int runOne(const std::filesystem::path& scenarioFile, const std::filesystem::path& out,
           RunOptions options, const std::filesystem::path& assumptionsFile) {
    // Inputs are checked in this order before anything is written: scenario, output folder, ground
    // grid, recording file, then plugin modules. The first failure throws and ends the command.
    const Scenario scenario = loadScenario(scenarioFile);
    checkOutputFolder(out);
    if (!options.ground.empty()) {
        // The grid is loaded here only so a bad one is refused early; its result is dropped, and
        // the run gets the absolute path instead.
        loadGroundGrid(options.ground);
        options.ground = std::filesystem::absolute(options.ground);
    }
    if (!options.record.empty()) {
        checkOutputFile(options.record);
        options.record = std::filesystem::absolute(options.record);
        // The recorder writes DIR/Volmira.vrec itself, which the run clears first.
        if (std::filesystem::weakly_canonical(options.record) ==
            std::filesystem::weakly_canonical(std::filesystem::absolute(out) / "Volmira.vrec")) {
            // For example, --out runs with --record runs/Volmira.vrec resolve to one file, which
            // the run would clear, so the pair is refused.
            throw InputError(options.record.string() +
                             ": the recorder's own file in --out, cleared before the run; keep "
                             "the recording elsewhere or under another name");
        }
    }
    options.plugin = checkedPlugin(options.plugin);
    // With --record, the recorder module is checked in place of any --plugin module, which then
    // has only been checked as a readable file.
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
    // The claim is taken only after every check has passed, and it is held in a named local until
    // the function returns. The input paths are passed along with the folder's own file list.
    const FolderClaim claim =
        claimOutputFolder(out, "run", runFolderFiles(),
                          {scenarioFile, options.ground, assumptionsFile, options.plugin});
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
    // done is returned once the run has finished, whatever the summary says.
    return exit_status::done;
}

int replayOne(const std::filesystem::path& file, const std::filesystem::path& out,
              const std::filesystem::path& plugin) {
    Recording recording;
    try {
        // A recording the reader refuses is reported as bad input, with the reader's reason after
        // the file name.
        recording = readRecording(file);
    } catch (const RecordingError& error) {
        throw InputError(file.string() + ": refused: " + error.what());
    }
    checkOutputFolder(out);
    const std::filesystem::path module = checkedPlugin(plugin);
    if (!module.empty()) {
        checkPlugin(module);
    }
    // A player's report folder holds the recording (Volmira.vrec) beside the
    // Volmira.ini and Volmira.log a replay writes: it is refused as an --out.
    const FolderClaim claim = claimOutputFolder(out, "replay", runFolderFiles(), {file, module});
    // The replay's own status is returned as is; the count of events is printed only when it is
    // done.
    const int status = replayRecording(recording, std::filesystem::absolute(out), module);
    if (status == exit_status::done) {
        std::printf("%s: the plugin did all that was recorded (%zu events)\n",
                    file.string().c_str(), recording.events.size());
    }
    return status;
}

bool looksLikeOption(const std::string& word) {
    // An option is a dash followed by a letter or a second dash. "-" alone, "-1" and "-/tmp" are
    // not options, so negative numbers and such paths stay values.
    return word.size() > 1 && word[0] == '-' &&
           (word[1] == '-' || (word[1] >= 'a' && word[1] <= 'z') ||
            (word[1] >= 'A' && word[1] <= 'Z'));
}

// The options of a sweep, for the sweep and the studies made of sweeps.
void addSweepOptions(CLI::App& command, SweepOptions& sweep, SettingsOptions& settings) {
    command.add_option("--out", sweep.out, "the folder to write the outputs into")
        ->required()
        ->check(notEmpty());
    command.add_option("--model", sweep.model, "the plane model")
        ->capture_default_str()
        ->check(notEmpty());
    command.add_option("--runs", sweep.runs, "landings per airstrip")
        ->capture_default_str()
        ->check(wholeNumber(1, 1000));
    command.add_option("--seed", sweep.seed, "seed of the start positions")
        ->capture_default_str()
        ->check(wholeNumber(0, std::numeric_limits<std::uint64_t>::max()));
    // Each repeated --airstrip value is checked on its own, from 1 to 9.
    command.add_option("--airstrip", sweep.airstrips, "only this airstrip (repeatable)")
        ->check(wholeNumber(1, 9));
    command
        .add_option("--ground", sweep.ground,
                    "a height grid sampled in the game, over the world's ground")
        ->check(notEmpty());
    addSettingsOptions(command, settings);
}

// The longest soak: a year of simulated time, some hours of the optimised
// build's wall time.
constexpr double longestSoak = 365.0 * 86400.0;

// CLI11's own messages, one line with the prefix as every other refusal.
int refuseParse(const CLI::App& app, const CLI::ParseError& error) {
    std::string where = "volmira-sim";
    // get_subcommands() gives the commands the parse chose, so the help hint names, for example,
    // volmira-sim sweep when the fault lies in sweep's options.
    for (const CLI::App* command : app.get_subcommands()) {
        where += " " + command->get_name();
    }
    std::fprintf(stderr, "volmira-sim: %s (see %s --help)\n", oneLine(error.what()).c_str(),
                 where.c_str());
    return exit_status::badInput;
}

// CLI11 names the first thing missing, not the thing that is wrong: an
// unknown command reads "A subcommand is required", an unknown option before
// a required argument "SCENARIO is required". Both are looked for first.
std::optional<std::string> unknownWord(CLI::App& app, int argc, char** argv) {
    // With no words at all, nothing is found here, and CLI11's own "A subcommand is required"
    // stands.
    if (argc < 2) {
        return std::nullopt;
    }
    const std::string first = argv[1];
    CLI::App* scope = &app;
    std::string where = "volmira-sim";
    // A first word that is not an option must name a command; that command's options, not the top
    // level's, are then the ones searched.
    if (!looksLikeOption(first)) {
        std::string commands;
        scope = nullptr;
        // The filter that takes every command lists all of them, chosen or not, for the message.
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
    // The scan starts after the command name when there is one, and stops at "--", after which
    // every word is a value.
    for (int index = scope == &app ? 1 : 2; index < argc; ++index) {
        const std::string word = argv[index];
        if (word == "--") {
            break;
        }
        // Only the name before '=' is looked up, so --out=dir matches --out. A value such as
        // "-dir" in "--out -dir" is also read here as an unknown option.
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
    // Exactly one command must be given, which lets the dispatch below end with sweep as the
    // remaining choice.
    app.require_subcommand(1);
    // Paths may start with '/': never read them as Windows-style options.
    app.allow_windows_style_options(false);

    std::filesystem::path scenarioFile;
    std::filesystem::path runOut;
    CLI::App* run = app.add_subcommand("run", "run one scenario");
    run->add_option("SCENARIO", scenarioFile, "the scenario file (JSON)")
        ->required()
        ->check(notEmpty());
    run->add_option("--out", runOut, "the folder to write the outputs into")
        ->required()
        ->check(notEmpty());
    RunOptions runOptions;
    run->add_option("--record", runOptions.record,
                    "run the recorder build and keep its recording in this file")
        ->check(notEmpty());
    run->add_option("--plugin", runOptions.plugin, "load this plugin module instead")
        ->check(notEmpty());
    run->add_option("--ground", runOptions.ground,
                    "a height grid sampled in the game, over the world's ground (docs/sim.md)")
        ->check(notEmpty());
    // The world's guesses and frame rate, for the commands that run the world.
    SettingsOptions runSettings;
    addSettingsOptions(*run, runSettings);

    std::filesystem::path recordingFile;
    std::filesystem::path replayOut;
    std::filesystem::path replayPlugin;
    CLI::App* replay = app.add_subcommand("replay", "replay a recording against today's plugin");
    replay->add_option("RECORDING", recordingFile, "the recording (Volmira.vrec)")
        ->required()
        ->check(notEmpty());
    replay->add_option("--out", replayOut, "the folder to write the outputs into")
        ->required()
        ->check(notEmpty());
    replay->add_option("--plugin", replayPlugin, "load this plugin module instead")
        ->check(notEmpty());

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
    // Set before the flag is added, so --keep-runs is off unless given, whatever SweepOptions
    // starts with.
    study.keepRuns = false;
    sensitivity->add_flag("--keep-runs", study.keepRuns,
                          "keep every run's folder in DIR/settings/LABEL/runs (hundreds of MB)");

    SoakOptions soak;
    CLI::App* soakCommand = nullptr;
    // soak is a command only where soakAvailable() says so; elsewhere its name is unknown and is
    // refused by unknownWord.
    if (soakAvailable()) {
        soakCommand = app.add_subcommand(
            "soak", "random scenarios with faults, invariants checked every frame");
        soakCommand->add_option("--seed", soak.seed, "seed of the scenarios and faults")
            ->capture_default_str()
            ->check(wholeNumber(0, std::numeric_limits<std::uint64_t>::max()));
        soakCommand->add_option("--seconds", soak.seconds, "simulated seconds to run")
            ->capture_default_str()
            ->check(positiveUpTo(longestSoak));
        soakCommand
            ->add_option("--out", soak.out,
                         "the game's folder (default: volmira-soak-SEED in the temporary folder)")
            ->check(notEmpty());
    }

    // compare and calibrate: recordings from the game against the world.
    const RecordingCommands recordingCommands = addRecordingCommands(app);

    if (const std::optional<std::string> unknown = unknownWord(app, argc, argv)) {
        // Thrown as InputError, so runCommandLine prints it and exits with badInput, as it does
        // for a bad path.
        throw InputError(*unknown);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        // CLI11 signals --help and --version by throwing Success; app.exit prints the text and
        // gives its exit code.
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return refuseParse(app, error);
    }
    // Settings are checked before anything is written or run.
    if (*run) {
        runOptions.settings = resolveSettings(runSettings);
        return runOne(scenarioFile, runOut, runOptions, runSettings.file);
    }
    if (*sensitivity) {
        study.settings = resolveSettings(studySettings);
        study.assumptionsFile = studySettings.file;
        return runSensitivity(study);
    }
    if (*replay) {
        return replayOne(recordingFile, replayOut, replayPlugin);
    }
    // compare and calibrate are dispatched through the object addRecordingCommands returned, which
    // knows whether one of them was chosen.
    if (recordingCommands.chosen()) {
        return recordingCommands.run();
    }
    if (soakCommand != nullptr && *soakCommand) {
        return runSoak(soak);
    }
    // Reached when none of the commands tested above was chosen; with one command required, that
    // is sweep.
    sweep.settings = resolveSettings(sweepSettings);
    sweep.assumptionsFile = sweepSettings.file;
    return runSweep(sweep);
}

} // namespace

int runCommandLine(int argc, char** argv) {
    try {
        return parseAndRun(argc, argv);
    } catch (const InputError& error) {
        // InputError text is printed whole; the other cases pass through oneLine first.
        std::fprintf(stderr, "volmira-sim: %s\n", error.what());
        return exit_status::badInput;
    } catch (const PluginError& error) {
        std::fprintf(stderr, "volmira-sim: %s\n", oneLine(error.what()).c_str());
        return exit_status::pluginNotLoaded;
    } catch (const std::exception& error) {
        // Caught after InputError and PluginError, so those keep their own statuses; the catch-all
        // below keeps any other throw from escaping runCommandLine.
        std::fprintf(stderr, "volmira-sim: stopped: %s\n", oneLine(error.what()).c_str());
        return exit_status::stopped;
    } catch (...) {
        std::fprintf(stderr, "volmira-sim: stopped by an unknown failure\n");
        return exit_status::stopped;
    }
}

} // namespace sim
