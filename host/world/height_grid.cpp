/*
 * Reads a ground height from a row-major grid by bilinear interpolation, fading it into the
 * surrounding ground over the outermost cell and returning that ground outside the grid.
 */
#include "host/world/height_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace world {

HeightGrid::HeightGrid(double originX, double originY, double spacing, int columns, int rows,
                       std::vector<double> heights)
    : originX(originX), originY(originY), spacing(spacing), columns(columns), rows(rows),
      heights(std::move(heights)) {}

double HeightGrid::sample(int column, int row) const {
    // Row-major index: row 2, column 3 of a 10-column grid is sample 23.
    return heights[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                   static_cast<std::size_t>(column)];
}

double HeightGrid::heightAt(double x, double y, double around) const {
    const double u = (x - originX) / spacing;
    const double v = (y - originY) / spacing;
    const double lastColumn = columns - 1;
    const double lastRow = rows - 1;
    // Points exactly on the last column or row still count as inside.
    if (u < 0.0 || v < 0.0 || u > lastColumn || v > lastRow) {
        return around;
    }
    // Clamped so column + 1 stays in the grid: with 5 columns and u = 4, column is 3 and across is
    // 1.
    const int column = std::min(static_cast<int>(u), columns - 2);
    const int row = std::min(static_cast<int>(v), rows - 2);
    const double across = u - column;
    const double up = v - row;
    const double south =
        sample(column, row) + (sample(column + 1, row) - sample(column, row)) * across;
    const double north =
        sample(column, row + 1) + (sample(column + 1, row + 1) - sample(column, row + 1)) * across;
    const double grid = south + (north - south) * up;
    // Cells from the nearest edge: 0 on it, 1 a whole cell in.
    const double inside = std::min({u, v, lastColumn - u, lastRow - v, 1.0});
    // Smoothstep of the distance in: 0 on the edge gives `around`, half a cell in gives an even
    // mix, a cell or more gives the grid alone.
    const double share = inside * inside * (3.0 - 2.0 * inside);
    return around + (grid - around) * share;
}

} // namespace world
