#pragma once
// What the command-line options that set the world's guesses and frame rate
// were given, for the commands that run the world under settings the user
// chooses (run, compare, sweep, sensitivity), and the settings they make.

#include "sim/assumptions/world_settings.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct SettingsOptions {
    std::filesystem::path file;                 // --assumptions FILE
    std::vector<std::string> assume;            // --assume NAME=VALUE, in order
    std::optional<std::string> framesPerSecond; // --fps N, checked when resolved
};

// The file's settings, then each --assume in order, then --fps; throws
// SettingError for anything refused.
WorldSettings resolveSettings(const SettingsOptions& options);

} // namespace sim
