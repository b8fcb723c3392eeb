#include "sim/commands/shared_options.h"

#include "sim/checks/option_checks.h"
#include "sim/checks/path_checks.h"

namespace sim {

void addOutFolder(CLI::App& command, std::filesystem::path& out) {
    command.add_option("--out", out, "the folder to write the outputs into")
        ->required()
        ->check(notEmpty());
}

void addRecording(CLI::App& command, std::filesystem::path& recording) {
    command.add_option("RECORDING", recording, "the recording (Volmira.vrec)")
        ->required()
        ->check(notEmpty());
}

void addPluginOption(CLI::App& command, std::filesystem::path& plugin) {
    command.add_option("--plugin", plugin, "load this plugin module instead")->check(notEmpty());
}

std::filesystem::path checkedPlugin(const std::filesystem::path& plugin) {
    if (plugin.empty()) {
        return plugin;
    }
    checkInputFile(plugin);
    return std::filesystem::absolute(plugin);
}

} // namespace sim
