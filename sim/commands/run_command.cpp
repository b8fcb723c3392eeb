// volmira-sim run SCENARIO --out DIR [--record FILE] [--plugin MODULE]
// [--landing default|guided] [--ground FILE] [SETTINGS]: one scenario, the plugin against the
// world.

#include "sim/assumptions/settings_options.h"
#include "sim/checks/option_checks.h"
#include "sim/checks/path_checks.h"
#include "sim/commands/command.h"
#include "sim/commands/shared_options.h"
#include "sim/outputs/run_folder.h"
#include "sim/outputs/summary.h"
#include "sim/process/plugin_loader.h"
#include "sim/run/run.h"
#include "sim/scenario/ground_file.h"
#include "sim/scenario/landing_option.h"
#include "sim/scenario/scenario.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

namespace sim {
namespace {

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
        addLandingOption(command, landing);
        command
            .add("--ground", options.ground,
                 "a height grid sampled in the game, over the world's ground (docs/sim.md)")
            .check(notEmpty());
        // The world's guesses and frame rate, for the commands that run the world.
        addSettingsOptions(command, settings);
    }

    ExitStatus run() override {
        // Settings are checked before anything is written or run.
        options.settings = resolveSettings(settings);
        Scenario scenario = loadScenario(scenarioFile);
        scenario.ini = iniWithLanding(scenario.ini, landing);
        checkOutputFolder(out);
        if (!options.ground.empty()) {
            loadGroundGrid(options.ground);
            options.ground = std::filesystem::absolute(options.ground);
        }
        if (!options.record.empty()) {
            checkRecord();
        }
        options.plugin = checkedPlugin(options.plugin);
        if (!options.record.empty()) {
            const std::filesystem::path recorder = recorderPlugin();
            if (!std::filesystem::exists(recorder)) {
                throw PluginError(recorder.string() +
                                  ": the recorder build is not there; it is built with "
                                  "everything else, not with volmira-sim alone");
            }
            checkPlugin(recorder);
        } else if (!options.plugin.empty()) {
            checkPlugin(options.plugin);
        }
        const FolderClaim claim =
            claimOutputFolder(out, "run", runFolderFiles(),
                              {scenarioFile, options.ground, settings.file, options.plugin});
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
        return ExitStatus::done;
    }

  private:
    void checkRecord() {
        checkOutputFile(options.record);
        options.record = std::filesystem::absolute(options.record);
        // The recorder writes DIR/Volmira.vrec itself, which the run clears first.
        if (std::filesystem::weakly_canonical(options.record) ==
            std::filesystem::weakly_canonical(std::filesystem::absolute(out) / "Volmira.vrec")) {
            throw InputError(options.record.string() +
                             ": the recorder's own file in --out, cleared before the run; keep "
                             "the recording elsewhere or under another name");
        }
    }

    std::filesystem::path scenarioFile;
    std::filesystem::path out;
    RunOptions options;
    SettingsOptions settings;
    std::string landing = defaultLanding;
};

} // namespace

std::unique_ptr<Command> makeRunCommand() { return std::make_unique<RunCommand>(); }

} // namespace sim
