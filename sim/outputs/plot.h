#pragma once
// Values over values: the profiles of the flight and compare pictures.

#include "sim/outputs/svg.h"

#include <string>

namespace sim {

// A plot's frame with ticks and their values on both axes at round steps, and
// the mapping of values onto it.
struct Axis {
    double low, high;
    std::string unit;
};
class Plot {
  public:
    Plot(Svg& svg, const Box& frame, const Axis& across, const Axis& up);
    double x(double value) const;
    double y(double value) const;

  private:
    Box frame;
    Axis across, up;
};

// A tick step of 1, 2 or 5 times a power of ten giving about `count` ticks over `span`.
double roundStep(double span, int count);

} // namespace sim
