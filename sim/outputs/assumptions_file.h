#pragma once
// assumptions.json, as every command that leaves one writes it: the settings
// by name in the form --assumptions reads back, each number to the last bit.

#include "host/world/definition.h"

#include <filesystem>
#include <string>
#include <vector>

namespace sim {

// Every setting, then "landing": the landing flown with them, which
// --assumptions reads back and holds against --landing.
void writeAssumptionsFile(const std::filesystem::path& file, const world::Definition& settings,
                          const std::string& landing);

// Only the settings named in `only`, in its order: fitted guesses, flown with
// no landing of their own.
void writeAssumptionsFile(const std::filesystem::path& file, const world::Definition& settings,
                          const std::vector<std::string>& only);

} // namespace sim
