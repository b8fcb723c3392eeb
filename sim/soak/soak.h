#pragma once
// volmira-sim soak --seed S --seconds N: random scenarios, one after the other
// in one process, with faults injected, and the plugin's invariants checked on
// every frame.

#include <CLI/CLI.hpp>
#include <functional>

namespace sim {

struct SoakCommand {
    CLI::App* command = nullptr; // null where the soak cannot run
    std::function<int()> run;
};

// Adds the `soak` subcommand; `run` answers the exit status once parsed.
SoakCommand addSoakCommand(CLI::App& app);

} // namespace sim
