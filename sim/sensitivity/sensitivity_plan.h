#pragma once
// The settings a sensitivity study runs the sweep under: the base, each
// assumption that bears on landings at either end of its studied range (in
// the order of host/world/assumptions.h), each reading's other value, and
// other frame rates.

#include "sim/assumptions/world_settings.h"

#include <string>
#include <vector>

namespace sim {

struct StudySetting {
    std::string group; // the assumption, reading or "framesPerSecond" it varies; "base"
    std::string label; // a folder name: "base", "NAME-low", "NAME-high", "NAME-VALUE"
    std::string value; // the value it runs with, as --assume would give it
    WorldSettings settings;
};

// The base first, then per group its variations, in a fixed order.
std::vector<StudySetting> planStudy(const WorldSettings& base);

} // namespace sim
