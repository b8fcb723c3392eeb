#pragma once
// assumptions.json, as every command that leaves one writes it: the settings
// by name in the form --assumptions reads back, each number to the last bit.

#include "host/world/definition.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// Every setting, or only those named in `only` (in its order).
void writeAssumptionsFile(const std::filesystem::path& file, const world::Definition& settings,
                          const std::optional<std::vector<std::string>>& only = std::nullopt);

} // namespace sim
