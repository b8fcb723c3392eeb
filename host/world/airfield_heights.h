#pragma once
// The land around the game's four airfields, as figures read from the game's
// path nodes (DurtyFree/gta-v-data-dumps, nodes.zip: every node's position and
// whether it lies on water). tools/ground-figures prints them from that file;
// we keep the figures, not the nodes. Where the land ends, water_map.h says.

#include <span>

namespace world {

inline constexpr int groundRings = 7;
inline constexpr int groundSectors = 8; // centred on headings 0, 45, ..., 315
// The rings' edges, metres from the airfield's centre.
inline constexpr double groundRingEdges[groundRings + 1] = {0.0,    750.0,  1500.0, 2500.0,
                                                            3500.0, 5000.0, 6500.0, 8000.0};

struct AirfieldHeights {
    const char* name;
    double x, y;  // the centre: the mean of its runways' ends
    double field; // median height of the land nodes within 1 km
    // Each cell's median height of its land nodes: how high the dry land is.
    double cells[groundRings][groundSectors];
};

std::span<const AirfieldHeights> airfieldHeights();

} // namespace world
