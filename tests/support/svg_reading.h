#pragma once
// A picture the simulator wrote, read back element by element, so that a test
// can check what it shows where: a bar against the axis its own tick labels
// give, a label beside its mark, everything on the canvas.

#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct SvgText {
    double x, y, size;
    std::string anchor; // "start", "middle" or "end"
    std::string content;
};
struct SvgRect {
    double x, y, width, height;
    std::string fill;
};
struct SvgLine {
    double x1, y1, x2, y2;
    std::string stroke;
    bool dashed;
};
struct SvgCircle {
    double x, y, radius;
};
struct SvgPolyline {
    std::string stroke;
    std::vector<std::pair<double, double>> points;
};

// The elements of a picture outside its clip paths. What a clip path holds
// shows only within its box, wherever it is drawn, so it is left out and
// only the box kept: a map's ground and runways run past their panel.
struct SvgPicture {
    double width = 0.0, height = 0.0;
    std::vector<SvgRect> clips;
    std::vector<SvgText> texts;
    std::vector<SvgRect> rects; // but the background's
    std::vector<SvgLine> lines;
    std::vector<SvgCircle> circles;
    std::vector<SvgPolyline> polylines;

    // The text that says `content` exactly; fails the test when none does.
    const SvgText& text(const std::string& content) const;
    // Every text that says `content`, left to right.
    std::vector<SvgText> textsSaying(const std::string& content) const;
    std::vector<SvgRect> rectsFilled(const std::string& fill) const;
};

SvgPicture readSvg(const std::string& svg);

// Values to pixels along one axis, from where two of its tick labels stand
// and the values they say.
struct TickAxis {
    double firstAt, firstValue, lastAt, lastValue;
    double at(double value) const {
        return firstAt + (lastAt - firstAt) * (value - firstValue) / (lastValue - firstValue);
    }
};

} // namespace testing_support
