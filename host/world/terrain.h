#pragma once
// The ground and the water: runway boxes at their runway's height, 0 elsewhere,
// and rectangular water areas with a surface level.

#include "host/world/geometry.h"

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

  private:
    std::vector<WaterArea> water;
};

} // namespace world
