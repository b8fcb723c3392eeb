#pragma once
// The ground and the water: the ground as the game has it near its airfields
// (or a grid sampled in the game, where one is given), the game's water there,
// and rectangular water areas with a surface level.

#include "host/world/assumptions.h"
#include "host/world/geometry.h"
#include "host/world/height_grid.h"

#include <array>
#include <cstddef>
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
    // The airfields' ground and water at one point.
    struct AirfieldPoint {
        double x = std::numeric_limits<double>::quiet_NaN();
        double y = std::numeric_limits<double>::quiet_NaN();
        double ground = 0.0;
        bool water = false;
        double level = 0.0; // the water's surface, with `water`
    };
    // Kept for the last few points asked: in a frame a moving plane asks for
    // its ground and its water where it was and where it moved to, and a
    // script probes the ground ahead of it and at a point it aims for.
    const AirfieldPoint& airfieldAt(double x, double y) const;

    Assumptions assumed;
    std::vector<WaterArea> water;
    std::optional<HeightGrid> sampled;
    mutable std::array<AirfieldPoint, 4> kept{};
    mutable std::size_t nextKept = 0;
};

} // namespace world
