/*
 * An empty --plugin means the built-in module and is returned unchanged. Any other path is checked
 * as an input file and made absolute.
 */
#include "sim/commands/plugin_option.h"

#include "sim/checks/option_checks.h"
#include "sim/checks/path_checks.h"

namespace sim {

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
