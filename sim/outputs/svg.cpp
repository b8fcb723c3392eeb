/*
 * Builds an SVG picture as text. Each Svg drawing call appends one element to `body`, and finish
 * wraps that in the root element, sized to the canvas, over a white background. Calls are drawn in
 * the order they were made, so later ones paint over earlier ones. Around the builder sit
 * textWidth, a character-count guess at a label's width, heightColour, a five-stop colour ramp,
 * and MapView, which maps world metres onto a pixel box with one scale.
 */
#include "sim/outputs/svg.h"

#include "sim/outputs/text_encoding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace sim {
namespace {

// Every coordinate and size is written to a tenth of a pixel: 12.345 becomes "12.3".
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

} // namespace

Svg::Svg(double width, double height) : canvasWidth(width), canvasHeight(height) {}

void Svg::rect(double x, double y, double width, double height, std::string_view fill,
               std::string_view stroke) {
    // Fill and stroke go in as given, without escaping.
    body += "<rect x=\"" + number(x) + "\" y=\"" + number(y) + "\" width=\"" + number(width) +
            "\" height=\"" + number(height) + "\" fill=\"" + std::string(fill) + "\" stroke=\"" +
            std::string(stroke) + "\"/>\n";
}

void Svg::line(double x1, double y1, double x2, double y2, std::string_view stroke, double width,
               std::string_view extra) {
    // `extra` is written as raw attributes after stroke-width, leaving a trailing space when it is
    // empty.
    body += "<line x1=\"" + number(x1) + "\" y1=\"" + number(y1) + "\" x2=\"" + number(x2) +
            "\" y2=\"" + number(y2) + "\" stroke=\"" + std::string(stroke) + "\" stroke-width=\"" +
            number(width) + "\" " + std::string(extra) + "/>\n";
}

void Svg::polyline(const std::vector<std::pair<double, double>>& points, std::string_view stroke,
                   double width, std::string_view extra) {
    // With fewer than two points there is no line to draw, so nothing is written.
    if (points.size() < 2) {
        return;
    }
    body += "<polyline fill=\"none\" stroke=\"" + std::string(stroke) + "\" stroke-width=\"" +
            number(width) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\" " +
            std::string(extra) + " points=\"";
    for (const auto& [x, y] : points) {
        body += number(x) + "," + number(y) + " ";
    }
    body += "\"/>\n";
}

void Svg::boxes(const std::vector<Box>& boxes, std::string_view fill) {
    if (boxes.empty()) {
        return;
    }
    // Appended piece by piece: MinGW's GCC 12 sees a false overflow in a long
    // chain of concatenations in this unit.
    body.append("<path fill=\"").append(fill).append("\" d=\"");
    // Each box is its own closed subpath: move to the top-left corner, go right by its width, down
    // by its height, back left, then close. The box {10, 20, 30, 5} gives "M10.0
    // 20.0h30.0v5.0h-30.0z".
    for (const Box& box : boxes) {
        body.append("M").append(number(box.left)).append(" ").append(number(box.top));
        body.append("h").append(number(box.width)).append("v").append(number(box.height));
        body.append("h-").append(number(box.width)).append("z");
    }
    body += "\"/>\n";
}

void Svg::polygon(const std::vector<std::pair<double, double>>& points, std::string_view fill,
                  std::string_view stroke) {
    // Unlike polyline, this writes the element whatever the number of points.
    body += "<polygon fill=\"" + std::string(fill) + "\" stroke=\"" + std::string(stroke) +
            "\" points=\"";
    for (const auto& [x, y] : points) {
        body += number(x) + "," + number(y) + " ";
    }
    body += "\"/>\n";
}

void Svg::circle(double x, double y, double radius, std::string_view fill,
                 std::string_view stroke) {
    body += "<circle cx=\"" + number(x) + "\" cy=\"" + number(y) + "\" r=\"" + number(radius) +
            "\" fill=\"" + std::string(fill) + "\" stroke=\"" + std::string(stroke) + "\"/>\n";
}

void Svg::text(double x, double y, std::string_view content, double size, std::string_view anchor,
               std::string_view fill, std::string_view extra) {
    body.append("<text x=\"").append(number(x)).append("\" y=\"").append(number(y));
    body.append("\" font-size=\"").append(number(size)).append("\" text-anchor=\"").append(anchor);
    body.append("\" fill=\"").append(fill).append("\"");
    if (!extra.empty()) {
        body.append(" ").append(extra);
    }
    // Only the content is escaped, through xmlText; the attributes go in as given.
    body.append(">").append(xmlText(content)).append("</text>\n");
}

void Svg::haloText(double x, double y, std::string_view content, double size,
                   std::string_view anchor, std::string_view fill) {
    // paint-order="stroke" paints the white stroke under the fill, so the letters keep their shape
    // and gain a white edge.
    text(x, y, content, size, anchor, fill,
         "stroke=\"white\" stroke-width=\"3\" stroke-linejoin=\"round\" paint-order=\"stroke\"");
}

void Svg::beginClip(double x, double y, double width, double height) {
    // Ids run clip1, clip2 and so on, unique within one picture. Each call opens a <g> that only
    // endClip closes, so the two calls must pair and nest.
    const std::string id = "clip" + std::to_string(++clips);
    body += "<clipPath id=\"" + id + "\"><rect x=\"" + number(x) + "\" y=\"" + number(y) +
            "\" width=\"" + number(width) + "\" height=\"" + number(height) +
            "\"/></clipPath>\n<g clip-path=\"url(#" + id + ")\">\n";
}

void Svg::endClip() { body += "</g>\n"; }

std::string Svg::finish() const {
    // The viewBox matches the size, so one user unit is one pixel. The white rectangle comes
    // first, under everything in `body`.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(canvasWidth) +
           "\" height=\"" + number(canvasHeight) + "\" viewBox=\"0 0 " + number(canvasWidth) + " " +
           number(canvasHeight) +
           "\" font-family=\"sans-serif\">\n<rect width=\"100%\" height=\"100%\" "
           "fill=\"white\"/>\n" +
           body + "</svg>\n";
}

double textWidth(std::string_view text, double size) {
    // Counted in characters, not bytes: a UTF-8 sequence is one.
    double characters = 0.0;
    for (const char character : text) {
        // UTF-8 continuation bytes (10xxxxxx) are not counted. "héllo" is 6 bytes but 5
        // characters, and at size 10 it gives 5 × 10 × 0.56 = 28.
        characters += (static_cast<unsigned char>(character) & 0xc0) == 0x80 ? 0.0 : 1.0;
    }
    return characters * size * 0.56;
}

std::string heightColour(double share) {
    struct Stop {
        double at;
        int red, green, blue;
    };
    static constexpr std::array<Stop, 5> stops = {{{0.0, 40, 80, 200},
                                                   {0.3, 30, 170, 160},
                                                   {0.55, 90, 190, 60},
                                                   {0.8, 240, 200, 40},
                                                   {1.0, 220, 50, 40}}};
    // A share outside [0, 1] takes the end colour.
    share = std::clamp(share, 0.0, 1.0);
    std::size_t upper = 1;
    // Finds the first stop at or above `share`, keeping upper between 1 and 4. For 0.4, upper
    // stops at 2 (0.55), so the colour mixes stop 1 (0.3) and stop 2 with t = 0.4: red 54, green
    // 178, blue 120, which is "#36b278".
    while (upper + 1 < stops.size() && stops[upper].at < share) {
        ++upper;
    }
    const Stop& a = stops[upper - 1];
    const Stop& b = stops[upper];
    const double t = (share - a.at) / (b.at - a.at);
    const auto mix = [t](int from, int to) {
        return static_cast<int>(std::lround(from + (to - from) * t));
    };
    // Seven characters, "#rrggbb", and the terminating NUL.
    char colour[8];
    std::snprintf(colour, sizeof colour, "#%02x%02x%02x", mix(a.red, b.red), mix(a.green, b.green),
                  mix(a.blue, b.blue));
    return colour;
}

MapView::MapView(double minX, double minY, double maxX, double maxY, double left, double top,
                 double width, double height) {
    const double margin = 0.05;
    // Each span is at least 1 m, so a single point still gets a finite scale. The 5% margin on
    // each side widens it by 10%.
    const double spanX = std::max(maxX - minX, 1.0) * (1.0 + 2.0 * margin);
    const double spanY = std::max(maxY - minY, 1.0) * (1.0 + 2.0 * margin);
    // The smaller of the two scales, so that both spans fit. A 1000 × 500 m area in an 800 × 600
    // px box gives spans of 1100 and 550 m and scales of 0.727 and 1.09, so 0.727 px/m is used.
    scale = std::min(width / spanX, height / spanY);
    centreX = (minX + maxX) / 2.0;
    centreY = (minY + maxY) / 2.0;
    // The centre of the world area lands on the centre of the pixel box.
    originX = left + width / 2.0;
    originY = top + height / 2.0;
}

} // namespace sim
