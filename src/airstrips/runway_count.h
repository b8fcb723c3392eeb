#pragma once
// How many runways runways.def has, counted from its rows: the one place the
// count is kept, for the plugin's catalogue, the world and the simulator.

namespace airstrips {

inline constexpr int runwayCount = 0
#define VOLMIRA_RUNWAY(...) +1
#include "airstrips/runways.def"
#undef VOLMIRA_RUNWAY
    ;

} // namespace airstrips
