#include "host/world/water_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace world {
namespace {

// Printed by tools/ground-figures from the game's water quads (KentaKK/tofu-dynamic-water,
// water.xml) and path nodes (DurtyFree/gta-v-data-dumps, nodes.zip): one row of
// squares each, from the south, each from the west, as runs: "n" dry squares,
// "n@z" water squares with their surface at z m.
constexpr double squareSize = 100.0;
constexpr double originX = -10800.0;
constexpr double originY = -11400.0;
constexpr int columns = 214;
// clang-format off
constexpr const char* rows[] = {
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "98@0 1 115@0",
    "96@0 4 114@0",
    "93@0 8 7@0 3 1@0 2 1@0 6 93@0",
    "92@0 9 7@0 13 93@0",
    "89@0 11 8@0 13 93@0",
    "88@0 12 8@0 13 93@0",
    "89@0 11 2@0 2 4@0 13 93@0",
    "89@0 11 2@0 3 4@0 7 1@0 1 96@0",
    "90@0 10 3@0 3 4@0 6 4@0 1 93@0",
    "90@0 11 2@0 6 1@0 15 89@0",
    "91@0 10 3@0 22 88@0",
    "92@0 10 2@0 23 87@0",
    "92@0 10 1@0 26 85@0",
    "93@0 37 84@0",
    "94@0 37 83@0",
    "95@0 37 82@0",
    "96@0 38 80@0",
    "98@0 36 80@0",
    "95@0 2 2@0 35 80@0",
    "93@0 4 3@0 34 80@0",
    "94@0 4 2@0 33 81@0",
    "93@0 5 3@0 32 81@0",
    "93@0 4 4@0 32 81@0",
    "92@0 5 1@0 34 82@0",
    "89@0 7 4@0 32 82@0",
    "90@0 6 3@0 34 81@0",
    "92@0 3 4@0 34 81@0",
    "89@0 3 4@0 40 78@0",
    "88@0 48 78@0",
    "87@0 49 78@0",
    "87@0 48 79@0",
    "85@0 51 78@0",
    "83@0 53 78@0",
    "82@0 55 77@0",
    "80@0 55 79@0",
    "79@0 56 79@0",
    "77@0 58 79@0",
    "77@0 58 79@0",
    "76@0 61 77@0",
    "77@0 60 77@0",
    "77@0 60 77@0",
    "77@0 60 77@0",
    "77@0 60 77@0",
    "76@0 61 77@0",
    "76@0 60 78@0",
    "75@0 60 79@0",
    "75@0 60 79@0",
    "75@0 60 79@0",
    "75@0 60 79@0",
    "76@0 60 78@0",
    "77@0 60 77@0",
    "77@0 60 77@0",
    "77@0 60 77@0",
    "77@0 60 77@0",
    "77@0 61 76@0",
    "77@0 62 75@0",
    "77@0 61 76@0",
    "78@0 60 76@0",
    "79@0 59 2@0 1 73@0",
    "80@0 60 74@0",
    "80@0 61 73@0",
    "80@0 1 11@0 49 73@0",
    "81@0 1 1@0 1 2@0 4 6@0 46 72@0",
    "80@0 15 2@0 45 72@0",
    "80@0 16 6@0 42 70@0",
    "80@0 21 4@0 1@18.4 38 70@0",
    "80@0 24 2@0 1@18.3 37 70@0",
    "78@0 28 1@22.5 2@25.6 36 69@0",
    "77@0 31 1@26.3 1@29.8 36 68@0",
    "77@0 32 1@30.1 37 67@0",
    "77@0 32 2@30 36 67@0",
    "78@0 3 1@0 27 2@30 36 67@0",
    "82@0 28 5@30 30 2@0 1 66@0",
    "82@0 28 12@30 24 68@0",
    "82@0 25 16@30 23 68@0",
    "82@0 25 18@30 5 1@30 16 67@0",
    "83@0 23 26@30 15 67@0",
    "83@0 24 7@30 2 16@30 15 67@0",
    "83@0 22 8@30 4 15@30 15 67@0",
    "83@0 9 2@0 1@3.6 1@4.7 1@4.8 2@9.7 1@9.8 5 1@30 2 1@30 1 1@30 6 2@30 1 1@30 2 9@30 15 67@0",
    "84@0 6 2@0 4 1@9.7 2 3@14.7 1@17.9 2@30 18 9@30 15 67@0",
    "85@0 4 1@-1.2 1@0 36 5@30 14 68@0",
    "86@0 1 3@0 54 70@0",
    "89@0 54 71@0",
    "89@0 54 71@0",
    "91@0 52 71@0",
    "91@0 51 72@0",
    "91@0 51 72@0",
    "93@0 48 73@0",
    "93@0 48 73@0",
    "97@0 45 72@0",
    "98@0 43 73@0",
    "98@0 43 73@0",
    "98@0 44 72@0",
    "99@0 43 72@0",
    "98@0 44 72@0",
    "98@0 2 1@0 41 72@0",
    "98@0 1 2@0 39 74@0",
    "101@0 39 74@0",
    "101@0 37 76@0",
    "103@0 33 78@0",
    "104@0 30 80@0",
    "105@0 16 1@0 1 1@0 7 83@0",
    "106@0 7 101@0",
    "108@0 4 102@0",
    "108@0 4 102@0",
    "108@0 3 103@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
    "214@0",
};
// clang-format on
constexpr int rowCount = static_cast<int>(std::size(rows));

constexpr float dry = -1.0e9F;

// The runs read once into one surface a square.
const std::vector<float>& squares() {
    static const std::vector<float> read = [] {
        std::vector<float> surfaces;
        surfaces.reserve(static_cast<std::size_t>(columns) * rowCount);
        for (const char* run : rows) {
            char* next = nullptr;
            for (long count = std::strtol(run, &next, 10); next != run;
                 count = std::strtol(run, &next, 10)) {
                run = next;
                float surface = dry;
                if (*run == '@') {
                    surface = std::strtof(run + 1, &next);
                    run = next;
                }
                surfaces.insert(surfaces.end(), static_cast<std::size_t>(count), surface);
            }
        }
        return surfaces;
    }();
    return read;
}

// Beyond the grid: the open sea.
float squareAt(int column, int row) {
    if (column < 0 || row < 0 || column >= columns || row >= rowCount) {
        return 0.0F;
    }
    return squares()[static_cast<std::size_t>(row) * columns + column];
}

Shore measuredShore(double x, double y, double reach) {
    const double u = (x - originX) / squareSize;
    const double v = (y - originY) / squareSize;
    const int column = static_cast<int>(std::floor(u));
    const int row = static_cast<int>(std::floor(v));
    const float own = squareAt(column, row);
    Shore shore{own != dry, false, 0.0, reach};
    const int span = static_cast<int>(std::ceil(reach / squareSize));
    double weights = 0.0;
    double levels = 0.0;
    const double reachSquared = reach * reach;
    for (int r = row - span; r <= row + span; ++r) {
        // From the point to the square's nearest edge, 0 inside it.
        const double dy = std::max({r - v, 0.0, v - (r + 1)}) * squareSize;
        for (int c = column - span; c <= column + span; ++c) {
            const double dx = std::max({c - u, 0.0, u - (c + 1)}) * squareSize;
            const double squared = dx * dx + dy * dy;
            if (squared >= reachSquared) {
                continue;
            }
            const float surface = squareAt(c, r);
            const bool water = surface != dry;
            if (water == shore.wet && !water) {
                continue;
            }
            const double distance = std::sqrt(squared);
            if (water != shore.wet) {
                shore.distance = std::min(shore.distance, distance);
            }
            if (water) {
                // (1 - d/reach)^20: falls to a twentieth by a seventh of the
                // reach, so a square's neighbours count, squares far off hardly
                // at all.
                const double left = 1.0 - distance / reach;
                const double fourth = left * left * left * left;
                const double weight = fourth * fourth * fourth * fourth * fourth;
                weights += weight;
                levels += weight * surface;
            }
        }
    }
    if (weights > 0.0) {
        shore.near = true;
        shore.level = levels / weights;
    }
    return shore;
}

} // namespace

Shore shoreAt(double x, double y, double reach) {
    // A moving entity asks for its ground and its water at the same point in a
    // frame: the last answer is kept.
    static double lastX = std::nan("");
    static double lastY = std::nan("");
    static double lastReach = std::nan("");
    static Shore last{};
    if (x == lastX && y == lastY && reach == lastReach) {
        return last;
    }
    lastX = x;
    lastY = y;
    lastReach = reach;
    last = measuredShore(x, y, reach);
    return last;
}

} // namespace world
