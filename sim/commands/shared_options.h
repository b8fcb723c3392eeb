#pragma once
// The options more than one command takes, each given the same way.

#include <CLI/CLI.hpp>
#include <filesystem>

namespace sim {

// --out DIR, required: the folder to write the outputs into.
void addOutFolder(CLI::App& command, std::filesystem::path& out);
// RECORDING, required: one recording (Volmira.vrec).
void addRecording(CLI::App& command, std::filesystem::path& recording);
// --plugin MODULE, for the commands that load the plugin: run and replay.
void addPluginOption(CLI::App& command, std::filesystem::path& plugin);

// A module given with --plugin is a path like any other (InputError when it is
// missing); one that is there but does not load is the plugin's fault
// (PluginError, from checkPlugin). Answers it absolute, or empty for none.
std::filesystem::path checkedPlugin(const std::filesystem::path& plugin);

} // namespace sim
