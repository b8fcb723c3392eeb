#pragma once
// The world's answers to the plugin's natives, installed into the stand-in hook.

#include "host/world/world.h"

#include <cstdint>
#include <vector>

namespace world {

// Answers every native of the catalogue from `world`, which must outlive the run,
// and sets the stand-in's clock to the world's frames a second.
void installNatives(World& world);

// The hashes installNatives answers, in the order it installs them.
std::vector<std::uint64_t> answeredNatives();

} // namespace world
