#pragma once
// What the flight, sweep and compare pictures draw alike: the ground's heights
// and the water, the runways with their landing ends, the airfields' names,
// labels kept apart, a scale bar, tracks coloured by height, the legends.

#include "host/world/terrain.h"
#include "sim/outputs/labels.h"
#include "sim/outputs/svg.h"
#include "sim/outputs/track.h"
#include "sim/verdict/verdict.h"

#include <string>
#include <vector>

namespace sim {

struct Bounds {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    void include(double x, double y);
    bool empty() const { return minX > maxX; }
};

Bounds runwayBounds();

// The ground under `panel` shaded by height and the water drawn over it, with
// a scale bar in its lower left corner.
void drawGround(Svg& svg, const MapView& view, const world::Terrain& terrain, const Box& panel);
void drawScaleBar(Svg& svg, const MapView& view, const Box& panel);
// Each runway's surface, under the tracks; then, over them, its landing end (a
// bar across), the way landings go (an arrow before the landing end) and its
// number there. The airfields' names beside their runways.
void drawRunways(Svg& svg, const MapView& view, Labels& labels);
void drawRunwayEnds(Svg& svg, const MapView& view, Labels& labels);
void drawAirfieldNames(const MapView& view, Labels& labels);

// Heights from 0 (blue) to `topHeight` (red).
void drawTrackByHeight(Svg& svg, const MapView& view, const std::vector<TrackSample>& samples,
                       double topHeight, double width);
void drawTrack(Svg& svg, const MapView& view, const std::vector<TrackSample>& samples,
               std::string_view colour, double width);
void drawHeightLegend(Svg& svg, double x, double y, double width, double topHeight);
// The ground's shades and the water, as drawGround draws them.
void drawGroundLegend(Svg& svg, double x, double y);
// The height the colour scale tops out at: the highest sample, rounded up to 50 m.
double topHeightOf(const std::vector<TrackSample>& samples);

// One colour a verdict; by its word, grey for a word that names none.
std::string verdictColour(Verdict verdict);
std::string verdictColour(std::string_view verdict);

} // namespace sim
