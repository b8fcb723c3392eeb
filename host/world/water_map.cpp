#include "host/world/water_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <span>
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

// A row's squares from `first` up to `end`, all of one surface (or dry).
struct Run {
    int first;
    int end;
    float surface;
};

// The open sea beyond the grid, either side of a row and in the rows past it.
constexpr Run seaWest{std::numeric_limits<int>::min(), 0, 0.0F};
constexpr Run seaEast{columns, std::numeric_limits<int>::max(), 0.0F};
constexpr Run seaRow{std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0.0F};

// The runs of every row, each row's between the sea west of the grid and the
// sea east of it, and for each square the run it lies in: a look-up walks the
// runs within reach rather than every square (most of a kilometre's squares
// are dry land or the sea at 0, and only water squares weigh in).
struct RunTable {
    std::vector<Run> runs;
    std::vector<std::size_t> rowStarts; // a row's first run in `runs`, and one past the last row's
    std::vector<std::uint8_t> runOfSquare; // counted from its row's first run
};

const RunTable& runTable() {
    static const RunTable read = [] {
        RunTable table;
        for (const char* run : rows) {
            const std::size_t rowStart = table.runs.size();
            table.rowStarts.push_back(rowStart);
            table.runs.push_back(seaWest);
            char* next = nullptr;
            int column = 0;
            for (long count = std::strtol(run, &next, 10); next != run;
                 count = std::strtol(run, &next, 10)) {
                run = next;
                float surface = dry;
                if (*run == '@') {
                    surface = std::strtof(run + 1, &next);
                    run = next;
                }
                const auto index = static_cast<std::uint8_t>(table.runs.size() - rowStart);
                table.runOfSquare.insert(table.runOfSquare.end(), static_cast<std::size_t>(count),
                                         index);
                table.runs.push_back({column, column + static_cast<int>(count), surface});
                column += static_cast<int>(count);
            }
            table.runs.push_back(seaEast);
        }
        table.rowStarts.push_back(table.runs.size());
        return table;
    }();
    return read;
}

// The runs of a row that hold squares from `west` to `east`.
inline std::span<const Run> runsOfRow(const RunTable& table, int row, int west, int east) {
    if (row < 0 || row >= rowCount) {
        return {&seaRow, 1};
    }
    const std::size_t start = table.rowStarts[static_cast<std::size_t>(row)];
    const std::size_t last = table.rowStarts[static_cast<std::size_t>(row) + 1] - start - 1;
    const auto runOf = [&](int column) -> std::size_t {
        if (column < 0) {
            return 0;
        }
        if (column >= columns) {
            return last;
        }
        return table.runOfSquare[static_cast<std::size_t>(row) * columns +
                                 static_cast<std::size_t>(column)];
    };
    const std::size_t first = runOf(west);
    return {table.runs.data() + start + first, runOf(east) - first + 1};
}

// From the point, at `at` squares from the grid's edge, to square `index`'s
// nearest edge in metres, 0 inside it.
inline double toSquare(int index, double at) {
    return std::max({index - at, 0.0, at - (index + 1)}) * squareSize;
}

// (1 - d/reach)^20: falls to a twentieth by a seventh of the reach, so a
// square's neighbours count, squares far off hardly at all.
inline double weightAt(double distance, double reach) {
    const double left = 1.0 - distance / reach;
    const double fourth = left * left * left * left;
    return fourth * fourth * fourth * fourth * fourth;
}

Shore measuredShore(double x, double y, double reach) {
    const double u = (x - originX) / squareSize;
    const double v = (y - originY) / squareSize;
    const int column = static_cast<int>(std::floor(u));
    const int row = static_cast<int>(std::floor(v));
    const int span = static_cast<int>(std::ceil(reach / squareSize));
    const int west = column - span;
    const int east = column + span;
    const double reachSquared = reach * reach;
    const RunTable& table = runTable();
    const bool wet = runsOfRow(table, row, column, column).front().surface != dry;
    Shore shore{wet, false, 0.0, reach};

    // The nearest square of the other kind: in each run of that kind, the
    // square nearest the point's column.
    double nearestSquared = reachSquared;
    bool surfaceAboveSea = false;
    for (int r = row - span; r <= row + span; ++r) {
        const double dy = toSquare(r, v);
        for (const Run& run : runsOfRow(table, r, west, east)) {
            const int first = std::max(run.first, west);
            const int last = std::min(run.end - 1, east);
            const bool water = run.surface != dry;
            surfaceAboveSea = surfaceAboveSea || (water && run.surface != 0.0F);
            if (water != wet) {
                const double dx = toSquare(std::clamp(column, first, last), u);
                nearestSquared = std::min(nearestSquared, dx * dx + dy * dy);
            }
        }
    }
    if (nearestSquared < reachSquared) {
        shore.distance = std::min(shore.distance, std::sqrt(nearestSquared));
    }

    if (!surfaceAboveSea) {
        // Every water square within reach is the sea at 0, so the weighted
        // surface is 0 wherever any square weighs at all: the point's own when
        // it is wet, else the nearest water square weighs the most.
        shore.near =
            wet || (nearestSquared < reachSquared && weightAt(shore.distance, reach) > 0.0);
        return shore;
    }
    // The water squares summed row by row from the south, each row from the
    // west: in another order the level would round differently.
    double weights = 0.0;
    double levels = 0.0;
    for (int r = row - span; r <= row + span; ++r) {
        const double dy = toSquare(r, v);
        for (const Run& run : runsOfRow(table, r, west, east)) {
            if (run.surface == dry) {
                continue;
            }
            const int last = std::min(run.end - 1, east);
            for (int c = std::max(run.first, west); c <= last; ++c) {
                const double dx = toSquare(c, u);
                const double squared = dx * dx + dy * dy;
                if (squared < reachSquared) {
                    const double weight = weightAt(std::sqrt(squared), reach);
                    weights += weight;
                    levels += weight * run.surface;
                }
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
