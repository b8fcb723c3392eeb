#pragma once
// The ground and the water: the ground as the game has it near its airfields
// (or a grid sampled in the game, where one is given), the water the airfields'
// figures put there, and rectangular water areas with a surface level.

#include "host/world/geometry.h"
#include "host/world/height_grid.h"

#include <optional>
#include <utility>
#include <vector>

namespace world {

struct WaterArea {
    double minX, minY, maxX, maxY;
    double level;
};

class Terrain {
  public:
    double groundHeight(double x, double y) const;
    // The water surface over (x, y), or false when there is none.
    bool waterLevel(double x, double y, double& level) const;
    // How much of something `height` tall standing at `position` is under water, 0 to 1.
    double submergedLevel(const Vec3& position, double height) const;

    void addWater(const WaterArea& area) { water.push_back(area); }
    const std::vector<WaterArea>& waterAreas() const { return water; }
    void useGrid(HeightGrid grid) { sampled = std::move(grid); }

  private:
    std::vector<WaterArea> water;
    std::optional<HeightGrid> sampled;
};

} // namespace world
