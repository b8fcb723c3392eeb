#include "sim/cli.h"

#include "sim/run.h"
#include "sim/scenario.h"
#include "sim/soak.h"
#include "sim/summary.h"
#include "sim/sweep.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace sim {
namespace {

constexpr int usageError = 2;

int runOne(const std::filesystem::path& scenarioFile, const std::filesystem::path& out) {
    // Read and checked before anything is written.
    const Scenario scenario = loadScenario(scenarioFile);
    const std::filesystem::path directory = std::filesystem::absolute(out);
    const nlohmann::ordered_json summary = runScenario(scenario, directory);
    std::printf("%s: %s", scenarioFile.string().c_str(), describeSummary(summary).c_str());
    for (const char* name : {"Volmira.log", "natives.trace", "screen.txt", "track.csv",
                             "summary.json", "flight.svg"}) {
        std::printf("  %-14s %s\n", name, (directory / name).string().c_str());
    }
    return 0;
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

    const SoakCommand soak = addSoakCommand(app);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return usageError;
    }
    try {
        if (*run) {
            return runOne(scenarioFile, runOut);
        }
        if (soak.command != nullptr && *soak.command) {
            return soak.run();
        }
        return runSweep(sweep);
    } catch (const ScenarioError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return usageError;
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return usageError;
    }
}

} // namespace sim
