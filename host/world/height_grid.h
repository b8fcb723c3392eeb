#pragma once
// A grid of ground heights sampled in the game, to stand in for the world's own
// ground where it reaches: between samples the height is bilinear, and over the
// outermost cell all round the grid gives way smoothly to the ground around it,
// so that its edge is no step.

#include <vector>

namespace world {

class HeightGrid {
  public:
    // `heights` row by row from the south (y = originY), each row from the west
    // (x = originX); `columns` and `rows` at least 2, `spacing` above 0.
    HeightGrid(double originX, double originY, double spacing, int columns, int rows,
               std::vector<double> heights);

    // The grid's height at (x, y) blended with `around`, the ground the grid replaces.
    double heightAt(double x, double y, double around) const;

  private:
    double sample(int column, int row) const;

    double originX, originY, spacing;
    int columns, rows;
    std::vector<double> heights;
};

} // namespace world
