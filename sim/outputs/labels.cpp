#include "sim/outputs/labels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace sim {
namespace {

// Where a label's box goes against its point: the box's side nearest the
// point, in units of the gap from it.
struct Offset {
    double dx, dy; // -1 left or above, 0 centred, 1 right or below
};
// Right, left, above, below, then the corners.
constexpr std::array<Offset, 8> around = {
    {{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}}};

Box boxAt(double x, double y, double width, double height, const Offset& offset, double reach) {
    const auto start = [](double at, double side, double size, double distance) {
        if (side > 0) {
            return at + distance;
        }
        return side < 0 ? at - distance - size : at - size / 2.0;
    };
    return {start(x, offset.dx, width, reach), start(y, offset.dy, height, reach), width, height};
}

} // namespace

bool Box::overlaps(const Box& other) const {
    return left < other.left + other.width && other.left < left + width &&
           top < other.top + other.height && other.top < top + height;
}

// How many marks and labels `box` would lie over; more than all of them when
// it leaves the panel.
std::size_t Labels::overlaps(const Box& box) const {
    if (box.left < panel.left || box.top < panel.top ||
        box.left + box.width > panel.left + panel.width ||
        box.top + box.height > panel.top + panel.height) {
        return taken.size() + 1;
    }
    return static_cast<std::size_t>(std::count_if(
        taken.begin(), taken.end(), [&](const Box& other) { return box.overlaps(other); }));
}

std::optional<Box> Labels::place(double x, double y, const std::vector<std::string>& lines,
                                 double size, std::string_view fill, double gap) {
    if (x < panel.left || x > panel.left + panel.width || y < panel.top ||
        y > panel.top + panel.height) {
        return std::nullopt; // its mark is off the panel
    }
    double width = 0.0;
    for (const std::string& line : lines) {
        width = std::max(width, textWidth(line, size));
    }
    const double lineHeight = size * 1.2;
    const double height = lineHeight * static_cast<double>(lines.size());
    // The first free place, going further out only when every place closer in
    // is taken; with none free, the place over the fewest.
    Box box = boxAt(x, y, width, height, around[0], gap);
    std::size_t fewest = overlaps(box);
    for (const double reach : {1.0, 2.0, 3.0, 4.5, 6.0, 8.0}) {
        for (const Offset& offset : around) {
            const Box candidate = boxAt(x, y, width, height, offset, gap * reach);
            const std::size_t over = overlaps(candidate);
            if (over < fewest) {
                box = candidate;
                fewest = over;
            }
            if (fewest == 0) {
                break;
            }
        }
        if (fewest == 0) {
            break;
        }
    }
    taken.push_back(box);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        svg.haloText(box.left, box.top + lineHeight * static_cast<double>(i) + size, lines[i], size,
                     "start", fill);
    }
    return box;
}

std::optional<Box> Labels::placeTied(double x, double y, const std::vector<std::string>& lines,
                                     double size, std::string_view fill, double gap) {
    const std::optional<Box> box = place(x, y, lines, size, fill, gap);
    if (!box) {
        return box;
    }
    const double toX = std::clamp(x, box->left, box->left + box->width);
    const double toY = std::clamp(y, box->top, box->top + box->height);
    const double length = std::hypot(toX - x, toY - y);
    // Beside its point a label reads as its point's; further out the line
    // starts a little off the point, clear of its mark.
    if (length > gap + 4.0) {
        const double clear = std::min(gap, 8.0);
        svg.line(x + (toX - x) * clear / length, y + (toY - y) * clear / length, toX, toY,
                 std::string(fill), 0.8);
    }
    return box;
}

} // namespace sim
