#pragma once

#include "host/world/screen.h"

#include <filesystem>

namespace sim {

// screen.txt: one line per feed post, feed removal and help text, with its time
// (its frame times `frameSeconds`).
void writeScreenText(const std::filesystem::path& file, const world::Screen& screen,
                     double frameSeconds);

} // namespace sim
