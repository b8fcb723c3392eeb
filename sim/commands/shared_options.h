#pragma once
// The options more than one command takes, each given the same way.

#include "sim/assumptions/settings_options.h"
#include "sim/commands/options.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace sim {

// --out DIR, required: the folder to write the outputs into.
void addOutFolder(Options& command, std::filesystem::path& out);
// RECORDING, required: one recording (Volmira.vrec).
void addRecording(Options& command, std::filesystem::path& recording);
// --landing default|guided, for the commands that fly landings: run, sweep and sensitivity.
// Unset, the option leaves `landing` empty; the help says what then chooses.
void addLandingOption(Options& command, std::string& landing, const std::string& unset);
// --seed S: the seed of what `seeds` names, a whole number of 64 bits.
void addSeed(Options& command, std::uint64_t& seed, const std::string& seeds);
// --ground FILE: a height grid sampled in the game, for the commands that run the world.
void addGround(Options& command, std::filesystem::path& ground);
// --jobs N: at most N child processes at a time, for the commands that run
// many (sweep, sensitivity, calibrate); one a processor when not given.
void addJobs(Options& command, int& jobs);
// --plugin MODULE, for the commands that load the plugin: run and replay.
void addPluginOption(Options& command, std::filesystem::path& plugin);
// --assumptions FILE, --assume NAME=VALUE (repeatable) and --fps N, for the
// commands that run the world under settings the user chooses: run, compare,
// sweep and sensitivity (calibrate finds its own; the soak keeps the defaults).
// `framesDefault` says what --fps is when not given.
void addSettingsOptions(Options& command, SettingsOptions& options,
                        const std::string& framesDefault = "60");

// A module given with --plugin is a path like any other (InputError when it is
// missing); one that is there but does not load is the plugin's fault
// (PluginError, from checkPlugin). Answers it absolute, or empty for none.
std::filesystem::path checkedPlugin(const std::filesystem::path& plugin);

} // namespace sim
