#pragma once
// The game's water around its four airfields, as squares of a grid: each square
// water at a surface height or dry. tools/ground-figures prints the rows from the
// game's water map (its water quads: KentaKK/tofu-dynamic-water, water.xml) and
// its path nodes (DurtyFree/gta-v-data-dumps, nodes.zip); we keep the squares,
// not the quads or the nodes. Beyond the grid lies the open sea, at sea level.

namespace world {

// What the water squares say about one point.
struct Shore {
    bool wet;  // the point's own square is water
    bool near; // some water square lies within `reach`
    // The water's surface: the surfaces of the water squares within `reach`, the
    // nearest counting by far the most, so that a river's surface falls smoothly
    // from square to square, as the game's does.
    double level;
    double distance; // to the nearest square of the other kind (water when dry), at most `reach`
};

Shore shoreAt(double x, double y, double reach);

} // namespace world
