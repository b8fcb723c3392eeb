#include "sim/commands/shared_options.h"

#include "sim/checks/option_checks.h"
#include "sim/checks/path_checks.h"
#include "sim/scenario/landing_option.h"

namespace sim {

void addOutFolder(Options& command, std::filesystem::path& out) {
    command.add("--out", out, "the folder to write the outputs into").required().check(notEmpty());
}

void addRecording(Options& command, std::filesystem::path& recording) {
    command.add("RECORDING", recording, "the recording (Volmira.vrec)")
        .required()
        .check(notEmpty());
}

void addLandingOption(Options& command, std::string& landing) {
    command
        .add("--landing", landing,
             "the plugin's landing: default, or guided (Volmira.ini's landing=guided)")
        .showDefault()
        .check(landingName());
}

void addPluginOption(Options& command, std::filesystem::path& plugin) {
    command.add("--plugin", plugin, "load this plugin module instead").check(notEmpty());
}

void addSettingsOptions(Options& command, SettingsOptions& options) {
    command
        .add("--assumptions", options.file,
             "a JSON object of assumption names and values to run with")
        .check(notEmpty());
    command
        .add("--assume", options.assume,
             "NAME=VALUE: run with this assumption changed (repeatable)")
        .oneValueEach()
        .check(notEmpty());
    command.add("--fps", options.framesPerSecond, "frames a simulated second (default 60)")
        .check(notEmpty());
}

std::filesystem::path checkedPlugin(const std::filesystem::path& plugin) {
    if (plugin.empty()) {
        return plugin;
    }
    checkInputFile(plugin);
    return std::filesystem::absolute(plugin);
}

} // namespace sim
