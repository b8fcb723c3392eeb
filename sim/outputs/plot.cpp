/*
 * Draws a plot frame with grid lines, tick marks and tick values at round steps on both axes, then
 * maps values onto the frame. The constructor widens an empty or inverted range to one unit, asks
 * roundStep for about six steps across and five up, and draws each multiple of the step within the
 * range. y is flipped so larger values sit higher.
 */
#include "sim/outputs/plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sim {
namespace {

std::string tickText(double value, double step, const std::string& unit) {
    char text[32];
    // As many decimals as the step has.
    const int decimals = step >= 1.0 ? 0 : static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
    // The first tick can be -0.0 (ceil(-0.3) is -0.0); it prints as 0, not -0.
    std::snprintf(text, sizeof text, "%.*f", decimals, value == 0.0 ? 0.0 : value);
    return std::string(text) + (unit.empty() ? "" : " " + unit);
}

} // namespace

double roundStep(double span, int count) {
    // A span of 730 over 6 ticks gives raw 121.7 and power 100; 100 is too small, so 200 is taken.
    const double raw = std::max(span, 1e-9) / std::max(count, 1);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * power >= raw) {
            return multiple * power;
        }
    }
    return 10.0 * power;
}

Plot::Plot(Svg& svg, const Box& frame, const Axis& across, const Axis& up)
    : frame(frame), across(across), up(up) {
    // Written negated so that a NaN high is also replaced.
    if (!(this->across.high > this->across.low)) {
        this->across.high = this->across.low + 1.0;
    }
    if (!(this->up.high > this->up.low)) {
        this->up.high = this->up.low + 1.0;
    }
    const double bottom = frame.top + frame.height;
    const double acrossStep = roundStep(this->across.high - this->across.low, 6);
    for (double value = std::ceil(this->across.low / acrossStep) * acrossStep;
         value <= this->across.high + acrossStep * 1e-6; value += acrossStep) {
        svg.line(x(value), frame.top, x(value), bottom, "#eee", 1);
        svg.line(x(value), bottom, x(value), bottom + 4, "#888", 1);
        svg.text(x(value), bottom + 15, tickText(value, acrossStep, across.unit), 10, "middle");
    }
    const double upStep = roundStep(this->up.high - this->up.low, 5);
    for (double value = std::ceil(this->up.low / upStep) * upStep;
         value <= this->up.high + upStep * 1e-6; value += upStep) {
        svg.line(frame.left, y(value), frame.left + frame.width, y(value), "#eee", 1);
        svg.line(frame.left - 4, y(value), frame.left, y(value), "#888", 1);
        svg.text(frame.left - 6, y(value) + 3.5, tickText(value, upStep, up.unit), 10, "end");
    }
    svg.rect(frame.left, frame.top, frame.width, frame.height, "none", "#888");
}

double Plot::x(double value) const {
    return frame.left + (value - across.low) / (across.high - across.low) * frame.width;
}

double Plot::y(double value) const {
    return frame.top + frame.height - (value - up.low) / (up.high - up.low) * frame.height;
}

} // namespace sim
