#pragma once
// volmira-sim soak --seed S --seconds N: random scenarios, one after the other
// in one process, with faults injected, and the plugin's invariants checked on
// every frame.

#include "sim/checks/exit_status.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace sim {

struct SoakOptions {
    std::uint64_t seed = 1;
    double seconds = 600.0;
    std::filesystem::path out; // empty: volmira-soak-SEED in the temporary folder
};

// What the soak writes in its folder, the game's.
inline constexpr std::string_view soakWrites[] = {"Volmira.ini", "Volmira.log"};

// False where the soak cannot run: it reads the plugin's own variables and the
// process's memory, which a Volmira.asi loaded as a module keeps to itself.
bool soakAvailable();
// Runs in options.out, claimed (the default made absolute). Answers done when
// every invariant held, outcome when one broke.
ExitStatus runSoak(const SoakOptions& options);

} // namespace sim
