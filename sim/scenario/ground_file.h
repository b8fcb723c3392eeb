#pragma once
// A height grid a modder sampled in the game, in the plain format docs/sim.md
// describes ("--ground FILE").

#include "host/world/height_grid.h"
#include "sim/checks/input_error.h"

#include <filesystem>

namespace sim {

// Reads and checks the whole file; throws InputError naming the file
// and what is wrong with it.
world::HeightGrid loadGroundGrid(const std::filesystem::path& file);

} // namespace sim
