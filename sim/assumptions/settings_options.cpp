#include "sim/assumptions/settings_options.h"

#include "sim/checks/option_checks.h"

namespace sim {

void addSettingsOptions(CLI::App& command, SettingsOptions& options) {
    command
        .add_option("--assumptions", options.file,
                    "a JSON object of assumption names and values to run with")
        ->check(notEmpty());
    command
        .add_option("--assume", options.assume,
                    "NAME=VALUE: run with this assumption changed (repeatable)")
        ->allow_extra_args(false)
        ->check(notEmpty());
    command.add_option("--fps", options.framesPerSecond, "frames a simulated second (default 60)")
        ->check(notEmpty());
}

WorldSettings resolveSettings(const SettingsOptions& options) {
    WorldSettings settings;
    if (!options.file.empty()) {
        assumeFile(settings, options.file);
    }
    for (const std::string& setting : options.assume) {
        assume(settings, setting);
    }
    if (options.framesPerSecond) {
        setFramesPerSecond(settings, *options.framesPerSecond);
    }
    return settings;
}

} // namespace sim
