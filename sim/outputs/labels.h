#pragma once
// Names and figures written beside the marks of a map, none over another.

#include "sim/outputs/svg.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// Labels that keep clear of one another and of the marks they were told of,
// inside their panel: each goes to the first free place around its point.
class Labels {
  public:
    Labels(Svg& svg, const Box& panel) : svg(svg), panel(panel) {}

    // Keeps later labels off `box` (a marker, a legend).
    void keepClear(const Box& box) { taken.push_back(box); }
    // `lines` one under another beside (x, y), `gap` pixels from it; nothing
    // when (x, y) is off the panel. The box they took, if any.
    std::optional<Box> place(double x, double y, const std::vector<std::string>& lines, double size,
                             std::string_view fill = "#222", double gap = 6.0);

    // As place, and a label pushed away from its point tied to it by a line,
    // so that it is not read as the label of a mark it landed beside.
    std::optional<Box> placeTied(double x, double y, const std::vector<std::string>& lines,
                                 double size, std::string_view fill = "#222", double gap = 6.0);

  private:
    std::size_t overlaps(const Box& box) const;

    Svg& svg;
    Box panel;
    std::vector<Box> taken;
};

} // namespace sim
