#pragma once
// The ground and the water: the ground as the game has it near its airfields
// (or a grid sampled in the game, where one is given), the game's water there,
// and rectangular water areas with a surface level.

#include "host/world/assumptions.h"
#include "host/world/geometry.h"
#include "host/world/height_grid.h"

#include <limits>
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
    // The ground's guesses (the seabed, the blends, the runways' surfaces) are the world's.
    explicit Terrain(const Assumptions& assumed = {}) : assumed(assumed) {}

    double groundHeight(double x, double y) const;
    // The water surface over (x, y), or false when there is none.
    bool waterLevel(double x, double y, double& level) const;
    // How much of something `height` tall standing at `position` is under water, 0 to 1.
    double submergedLevel(const Vec3& position, double height) const;

    void addWater(const WaterArea& area) { water.push_back(area); }
    const std::vector<WaterArea>& waterAreas() const { return water; }
    void useGrid(HeightGrid grid) { sampled = std::move(grid); }

  private:
    // The airfields' ground, kept for the last point asked: a moving entity
    // asks for its ground and its water at the same point in a frame.
    double airfieldGroundAt(double x, double y) const;

    Assumptions assumed;
    std::vector<WaterArea> water;
    std::optional<HeightGrid> sampled;
    mutable double lastX = std::numeric_limits<double>::quiet_NaN();
    mutable double lastY = std::numeric_limits<double>::quiet_NaN();
    mutable double lastGround = 0.0;
};

} // namespace world
