#include "host/world/runways.h"

#include "host/world/assumptions.h"

#include <algorithm>
#include <cmath>

namespace world {
namespace {

constexpr Runway table[] = {
    {1, {-1986.73, 2845.73, 33.12}, {-2460.53, 3115.74, 33.16}, 100.0},
    {2, {-2287.94, 3117.89, 34.36}, {-2644.00, 3324.27, 34.34}, 20.0},
    {3, {-1900.81, 2952.25, 34.34}, {-2250.93, 3148.66, 34.34}, 20.0},
    {4, {-1023.94, -3324.70, 14.25}, {-1569.27, -3007.46, 14.25}, 100.0},
    {5, {-936.17, -3179.40, 14.25}, {-1544.63, -2827.74, 14.25}, 100.0},
    {6, {-1359.84, -2256.88, 14.25}, {-1639.45, -2734.99, 14.25}, 100.0},
    {7, {2147.50, 4814.19, 41.61}, {1932.36, 4713.47, 41.43}, 20.0},
    {8, {1497.38, 3130.01, 40.84}, {1076.17, 3019.54, 41.64}, 50.0},
    {9, {1711.62, 3254.46, 41.37}, {1061.40, 3077.03, 41.56}, 50.0},
};

} // namespace

std::span<const Runway> runways() { return table; }

const Runway* findRunway(int id) {
    for (const Runway& runway : table) {
        if (runway.id == id) {
            return &runway;
        }
    }
    return nullptr;
}

bool runwaySurface(const Runway& runway, double x, double y, double& height) {
    const double axisX = runway.end.x - runway.start.x;
    const double axisY = runway.end.y - runway.start.y;
    const double length = std::hypot(axisX, axisY);
    const double along = ((x - runway.start.x) * axisX + (y - runway.start.y) * axisY) / length;
    const double across = ((x - runway.start.x) * axisY - (y - runway.start.y) * axisX) / length;
    if (along < -assumed().runwayOverrun || along > length + assumed().runwayOverrun ||
        std::abs(across) > assumed().runwayHalfWidth) {
        return false;
    }
    const double share = std::clamp(along / length, 0.0, 1.0);
    height = runway.start.z + (runway.end.z - runway.start.z) * share;
    return true;
}

} // namespace world
