#pragma once
// The plugin attached to the stand-in hook and detached again, as the game's
// loader would: the plugin built with the simulator (linked in on Linux,
// Volmira.asi beside it on Windows), a module given with --plugin, or the
// recorder build for run --record.

#include "sim/checks/input_error.h"

#include <filesystem>

// A plugin module that cannot be loaded; the message names it and says why.
// Refused as any input, but volmira-sim exits with a status of its own for it.
struct PluginError : sim::InputError {
    using sim::InputError::InputError;
};

// Attaches the plugin to the stand-in hook the way the platform's loader does.
void loadPlugin();
// Attaches the plugin in `module` instead (a Volmira.asi on Windows, a
// Volmira.so built by cmake/shared-object-plugin.cmake on Linux). Throws
// PluginError when it cannot be loaded.
void loadPlugin(const std::filesystem::path& module);
// Throws PluginError unless `module` can be loaded, before a run writes anything.
void checkPlugin(const std::filesystem::path& module);
// The recorder build, in recorder/ beside the simulator.
std::filesystem::path recorderPlugin();
// Detaches the plugin as the loader does when it unloads it (reason 0).
void unloadPlugin();
