// volmira-sim run SCENARIO --out DIR [--record FILE] [--plugin MODULE]
// [--landing default|guided] [--ground FILE] [--beside RUN] [SETTINGS]: one scenario, the
// plugin against the world.

#include "recorder/recording.h"
#include "sim/assumptions/settings_options.h"
#include "sim/checks/input_error.h"
#include "sim/checks/option_checks.h"
#include "sim/checks/path_checks.h"
#include "sim/checks/short_text.h"
#include "sim/commands/command.h"
#include "sim/commands/shared_options.h"
#include "sim/outputs/beside_run.h"
#include "sim/outputs/run_folder.h"
#include "sim/outputs/summary.h"
#include "sim/process/plugin_loader.h"
#include "sim/recording/recording_file.h"
#include "sim/run/run.h"
#include "sim/scenario/ground_file.h"
#include "sim/scenario/landing_option.h"
#include "sim/scenario/scenario.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sim {
namespace {

// addOptions binds each option to a member field. declare must come before run, since only declare
// loads `scenario` and fills `options` (settings, trace, ground, beside, plugin), which run hands
// to runScenario.
class RunCommand final : public Command {
  public:
    void addOptions(Options& command) override {
        command.add("SCENARIO", scenarioFile, "the scenario file (JSON)")
            .required()
            .check(notEmpty());
        addOutFolder(command, out);
        command
            .add("--record", options.record,
                 "run the recorder build and keep its recording in this file")
            .check(notEmpty());
        addPluginOption(command, options.plugin);
        addLandingOption(command, landing, "the scenario's Volmira.ini");
        addGround(command, options.ground);
        command
            .add("--beside", besideFolder,
                 "draw in flight.svg, with this run's landing, the landing of another run of "
                 "the same scenario in this folder")
            .check(notEmpty());
        command.flag("--trace", traceAsked,
                     "write natives.trace however long the scenario (unasked, up to an hour)");
        command.flag("--no-trace", traceRefused, "write no natives.trace");
        // The world's guesses and frame rate, for the commands that run the world.
        addSettingsOptions(command, settings, "the scenario's framesPerSecond, else 60");
    }

    // Every check below throws before the Declaration is built, so a refused line never gets one.
    Declaration declare() override {
        // Settings are checked before anything is written or run.
        options.settings = resolveSettings(settings);
        scenario = loadScenario(scenarioFile);
        // The two flags together are refused before the length test, so neither one quietly wins.
        if (traceAsked && traceRefused) {
            throw InputError("--trace and --no-trace: give one or the other");
        }
        // About 40 KB a simulated second: a day's trace is gigabytes, which
        // nobody should find on their disk unasked.
        if (scenario.seconds > longestTracedUnasked && !traceAsked && !traceRefused) {
            char size[96];
            std::snprintf(size, sizeof size,
                          ": %.0f s simulated would write a natives.trace of about %.0f MB",
                          scenario.seconds, scenario.seconds * 40.0 / 1024.0);
            throw InputError(shortPath(scenarioFile) + size +
                             "; give --trace to write it or --no-trace to leave it out");
        }
        // Past the checks above, tracing is on unless --no-trace was given, so --trace matters
        // only for long scenarios.
        options.trace = !traceRefused;
        // An empty landing leaves the scenario's ini untouched.
        if (!landing.empty()) {
            scenario.ini = iniWithLanding(scenario.ini, landing);
        }
        // The recorder stops at once on a larger Volmira.ini: the recording
        // would hold nothing.
        if (!options.record.empty() && scenario.ini &&
            scenario.ini->size() > recorder::configurationBound) {
            throw InputError("--record: " + shortPath(scenarioFile) + ": its ini is " +
                             std::to_string(scenario.ini->size()) +
                             " bytes; the recorder records a Volmira.ini of at most " +
                             std::to_string(recorder::configurationBound) + " bytes");
        }
        checkOutputFolder(out);
        // The grid is loaded here only so that a bad file is refused now. The path is then made
        // absolute, so it names the same file whatever the working directory is later.
        if (!options.ground.empty()) {
            loadGroundGrid(options.ground);
            options.ground = std::filesystem::absolute(options.ground);
        }
        // shownVehicle picks the vehicle, and startOf throws if this scenario lacks the vehicle
        // the other run flew. The other run and this scenario's start for it then go to
        // refuseAnotherStart.
        if (!besideFolder.empty()) {
            options.beside = readBesideRun(besideFolder, shownVehicle(scenario));
            refuseAnotherStart(*options.beside, startOf(scenario, options.beside->vehicle),
                               besideFolder, scenario.file);
        }
        // The user's plugin is checked even with --record, where the module named in the
        // Declaration is the recorder build instead.
        options.plugin = checkedPlugin(options.plugin);
        std::filesystem::path module = options.plugin;
        if (!options.record.empty()) {
            module = recorderPlugin();
            if (!std::filesystem::exists(module)) {
                throw PluginError(module.string() +
                                  ": the recorder build is not there; it is built with "
                                  "everything else, not with volmira-sim alone");
            }
        }
        // Options not given leave empty paths in this list; for example, no --ground puts an empty
        // path second.
        std::vector<std::filesystem::path> reads{scenarioFile, options.ground, settings.file,
                                                 options.plugin};
        if (options.beside) {
            // The other run's two files are listed too, so they count among this run's inputs.
            for (const char* name : {"track.csv", "summary.json"}) {
                reads.push_back(besideFolder / name);
            }
        }
        Declaration declared{"run", out, {}, reads, {}, module};
        // Every run-folder file is declared, and the second field is false only for Volmira.ini
        // and Volmira.vrec.
        for (const std::string_view name : runFolderFiles()) {
            // The working files are the run's, not what it reports.
            declared.writes.push_back({name, name != "Volmira.ini" && name != "Volmira.vrec"});
        }
        if (!options.record.empty()) {
            declared.files.push_back({"recording", options.record, recordingSignature()});
        }
        return declared;
    }

    ExitStatus run(const std::filesystem::path& directory) override {
        // The record path is made absolute just before use. An empty path stays empty, so no
        // recording is asked for.
        options.record =
            options.record.empty() ? options.record : std::filesystem::absolute(options.record);
        const nlohmann::ordered_json summary = runScenario(scenario, directory, options);
        std::printf("%s: %s", oneLine(scenarioFile.string()).c_str(),
                    describeSummary(summary).c_str());
        // done is returned whatever the summary says.
        return ExitStatus::done;
    }

  private:
    // The plane a second landing is drawn for: the one the player sits in,
    // else the scenario's first vehicle.
    static std::string shownVehicle(const Scenario& scenario) {
        // The player's seat is chosen first, else the first listed vehicle. A scenario with
        // neither is refused for --beside.
        if (scenario.player.seating) {
            return scenario.player.seating->vehicle;
        }
        if (scenario.vehicles.empty()) {
            throw InputError("--beside: " + shortPath(scenario.file) + " has no vehicle to draw");
        }
        return scenario.vehicles.front().id;
    }

    // Searches by id, and the first vehicle with that id gives the start.
    static world::Vec3 startOf(const Scenario& scenario, const std::string& vehicle) {
        for (const VehicleSetup& setup : scenario.vehicles) {
            if (setup.id == vehicle) {
                return setup.at;
            }
        }
        throw InputError("--beside: " + shortPath(scenario.file) + " has no vehicle \"" +
                         shortText(vehicle) + "\"");
    }

    // The longest scenario whose trace is written unasked: a simulated hour.
    static constexpr double longestTracedUnasked = 3600.0;

    // Filled by declare from scenarioFile, its ini possibly rewritten for --landing; run reads it
    // as it is.
    Scenario scenario;
    // Set by the two trace flags; declare refuses both together and turns them into options.trace.
    bool traceAsked = false;
    bool traceRefused = false;
    std::filesystem::path scenarioFile;
    std::filesystem::path out;
    std::filesystem::path besideFolder;
    // Built up across declare (settings, trace, ground, beside, plugin) and finished in run, where
    // the record path is made absolute.
    RunOptions options;
    SettingsOptions settings;
    std::string landing; // empty: as the scenario's Volmira.ini chooses
};

} // namespace

std::unique_ptr<Command> makeRunCommand() { return std::make_unique<RunCommand>(); }

} // namespace sim
