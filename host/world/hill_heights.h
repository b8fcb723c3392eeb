#pragma once
// The ground over the north of the map (Mount Chiliad, the hills north of
// McKenzie Field, Paleto's ridge), where the airfields' rings of medians
// (airfield_heights.h) would smooth a mountain away: a grid of heights from the
// game's path nodes, printed by tools/ground-figures, which says how far it
// lies from the nodes' own heights.

#include "host/world/height_grid.h"

namespace world {

const HeightGrid& hillHeights();

} // namespace world
