#pragma once
// What the flight, sweep and compare pictures draw alike: runways, tracks
// coloured by height, the height legend.

#include "sim/outputs/svg.h"
#include "sim/outputs/track.h"

#include <vector>

namespace sim {

struct Bounds {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    void include(double x, double y);
    bool empty() const { return minX > maxX; }
};

Bounds runwayBounds();
void drawRunways(Svg& svg, const MapView& view);
// Heights from 0 (blue) to `topHeight` (red).
void drawTrackByHeight(Svg& svg, const MapView& view, const std::vector<TrackSample>& samples,
                       double topHeight, double width);
void drawTrack(Svg& svg, const MapView& view, const std::vector<TrackSample>& samples,
               std::string_view colour, double width);
void drawHeightLegend(Svg& svg, double x, double y, double width, double topHeight);
// The height the colour scale tops out at: the highest sample, rounded up to 50 m.
double topHeightOf(const std::vector<TrackSample>& samples);

} // namespace sim
