/*
 * Adds to a command's Options the options that several commands share, each bound to a field of
 * the caller with its help text and check, so every command spells and checks them alike.
 * checkedPlugin then works on the parsed --plugin value.
 */
#include "sim/commands/shared_options.h"

#include "sim/checks/option_checks.h"
#include "sim/checks/path_checks.h"
#include "sim/scenario/landing_option.h"

#include <limits>

namespace sim {

void addOutFolder(Options& command, std::filesystem::path& out) {
    command.add("--out", out, "the folder to write the outputs into").required().check(notEmpty());
}

void addRecording(Options& command, std::filesystem::path& recording) {
    command.add("RECORDING", recording, "the recording (Volmira.vrec)")
        .required()
        .check(notEmpty());
}

// The help lists landingName().name, and the check uses landingName() too, so the help and the
// accepted values come from one place.
void addLandingOption(Options& command, std::string& landing, const std::string& unset) {
    command
        .add("--landing", landing,
             "the plugin's landing: " + landingName().name + "; unset: as " + unset + " chooses")
        .check(landingName());
}

// Any 64-bit value is accepted, from 0 up to the type's maximum.
void addSeed(Options& command, std::uint64_t& seed, const std::string& seeds) {
    command.add("--seed", seed, "seed of " + seeds)
        .showDefault()
        .check(wholeNumber(0, std::numeric_limits<std::uint64_t>::max()));
}

void addGround(Options& command, std::filesystem::path& ground) {
    command
        .add("--ground", ground,
             "a height grid sampled in the game, over the world's ground (docs/sim.md)")
        .check(notEmpty());
}

void addJobs(Options& command, int& jobs) {
    command.add("--jobs", jobs, "at most this many processes at a time (default one a processor)")
        .check(wholeNumber(1, 1024));
}

void addPluginOption(Options& command, std::filesystem::path& plugin) {
    command.add("--plugin", plugin, "load this plugin module instead").check(notEmpty());
}

// `framesDefault` enters only the help text; the value itself is checked here only for being
// non-empty.
void addSettingsOptions(Options& command, SettingsOptions& options,
                        const std::string& framesDefault) {
    command
        .add("--assumptions", options.file,
             "a JSON object of assumption names and values to run with (an assumptions.json, "
             "or a run's summary.json)")
        .check(notEmpty());
    command
        .add("--assume", options.assume,
             "NAME=VALUE: run with this assumption changed (repeatable)")
        .oneValueEach()
        .check(notEmpty());
    command
        .add("--fps", options.framesPerSecond,
             "frames a simulated second, 10 to 240 (default " + framesDefault + ")")
        .check(notEmpty());
}

// An empty path stays empty, meaning no --plugin was given; otherwise the file must exist before
// it is made absolute.
std::filesystem::path checkedPlugin(const std::filesystem::path& plugin) {
    if (plugin.empty()) {
        return plugin;
    }
    checkInputFile(plugin);
    return std::filesystem::absolute(plugin);
}

} // namespace sim
