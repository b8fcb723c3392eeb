#pragma once

#include <filesystem>

// Attaches the plugin to the stand-in hook the way the platform's loader does.
void loadPlugin();
// Attaches the plugin in `module` instead (a Volmira.asi on Windows, a
// Volmira.so built by cmake/shared-object-plugin.cmake on Linux). A module that
// cannot be loaded ends the process with a message, as the default one does.
void loadPlugin(const std::filesystem::path& module);
// The recorder build, in recorder/ beside the simulator.
std::filesystem::path recorderPlugin();
// Detaches the plugin as the loader does when it unloads it (reason 0).
void unloadPlugin();
