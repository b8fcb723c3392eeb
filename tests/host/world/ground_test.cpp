// The ground near the airfields: the figures of the path nodes where nothing
// else reaches, each runway's surface at its own height, and no step anywhere
// in between, on the way in to any runway or around any airfield.

#include "host/world/airfield_heights.h"
#include "host/world/assumptions.h"
#include "host/world/runways.h"
#include "host/world/terrain.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

const world::Terrain terrain;

// The steepest the ground gets over `length` metres at (x, y), east and north.
double slopeAt(double x, double y, double length) {
    const double here = terrain.groundHeight(x, y);
    return std::max(std::abs(terrain.groundHeight(x + length, y) - here),
                    std::abs(terrain.groundHeight(x, y + length) - here)) /
           length;
}

// A step would show as a rise over a few centimetres far steeper than any
// hill's: the figures' steepest ring-to-ring slope is about 0.6 (a mountain
// trail north-west of McKenzie Field); a wall is vertical.
constexpr double steepest = 1.0;
constexpr double probe = 0.05; // m

TEST(Ground, HasNoStepAlongAnyApproachPath) {
    for (const world::Runway& runway : world::runways()) {
        const double dx = runway.start.x - runway.end.x;
        const double dy = runway.start.y - runway.end.y;
        const double length = std::hypot(dx, dy);
        // From 8 km out on the extended centre line to the far end, every 0.5 m.
        for (double past = -8000.0; past <= length; past += 0.5) {
            const double x = runway.end.x + dx / length * past;
            const double y = runway.end.y + dy / length * past;
            ASSERT_LE(slopeAt(x, y, probe), steepest)
                << "runway " << runway.id << ", " << past << " m past its landing end";
        }
    }
}

TEST(Ground, HasNoStepAroundAnyAirfield) {
    for (const world::AirfieldHeights& airfield : world::airfieldHeights()) {
        // Past the figures' reach too, where the plain takes over.
        for (double x = airfield.x - 10000.0; x <= airfield.x + 10000.0; x += 37.0) {
            for (double y = airfield.y - 10000.0; y <= airfield.y + 10000.0; y += 37.0) {
                ASSERT_LE(slopeAt(x, y, probe), steepest)
                    << airfield.name << " at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(Ground, EveryRunwaySurfaceIsAtTheRunwaysHeight) {
    for (const world::Runway& runway : world::runways()) {
        for (double share : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            const double x = runway.end.x + (runway.start.x - runway.end.x) * share;
            const double y = runway.end.y + (runway.start.y - runway.end.y) * share;
            const double height = runway.end.z + (runway.start.z - runway.end.z) * share;
            EXPECT_NEAR(terrain.groundHeight(x, y), height, 0.02)
                << "runway " << runway.id << " at " << share;
        }
    }
}

// Where one airfield is much the closest and no runway's blend reaches, the
// ground at the middle of a ring, on a sector's centre line, is that cell's
// figure (under the water's surface for a water cell).
TEST(Ground, MatchesTheFiguresAwayFromTheRunways) {
    int checked = 0;
    for (const world::AirfieldHeights& airfield : world::airfieldHeights()) {
        for (int ring = 0; ring < world::groundRings; ++ring) {
            const double radius =
                (world::groundRingEdges[ring] + world::groundRingEdges[ring + 1]) / 2.0;
            for (int sector = 0; sector < world::groundSectors; ++sector) {
                const double heading = sector * 360.0 / world::groundSectors;
                const double radians = heading * std::numbers::pi / 180.0;
                const double x = airfield.x - std::sin(radians) * radius;
                const double y = airfield.y + std::cos(radians) * radius;
                double nearestOther = std::numeric_limits<double>::infinity();
                for (const world::AirfieldHeights& other : world::airfieldHeights()) {
                    if (&other != &airfield) {
                        nearestOther = std::min(nearestOther, std::hypot(x - other.x, y - other.y));
                    }
                }
                double nearestRunway = std::numeric_limits<double>::infinity();
                for (const world::Runway& runway : world::runways()) {
                    double ignored = 0.0;
                    nearestRunway =
                        std::min(nearestRunway, world::distanceFromSurface(runway, x, y, ignored));
                }
                if (nearestOther - radius < 2000.0 || nearestRunway < 500.0) {
                    continue;
                }
                const world::GroundFigure& figure = airfield.cells[ring][sector];
                const double expected =
                    figure.water ? figure.height - world::assumed().seabedDepth : figure.height;
                EXPECT_NEAR(terrain.groundHeight(x, y), expected, 0.2)
                    << airfield.name << ", ring " << ring << ", sector " << sector;
                double level = 0.0;
                EXPECT_EQ(terrain.waterLevel(x, y, level), figure.water)
                    << airfield.name << ", ring " << ring << ", sector " << sector;
                if (figure.water) {
                    EXPECT_EQ(level, figure.height);
                }
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 40) << "too few cells away from the runways to check";
}

// The figures themselves, as the path nodes give them (DurtyFree/gta-v-data-dumps
// nodes.zip, medians printed by tools/ground-figures).
TEST(Ground, FiguresAreThoseOfThePathNodes) {
    struct Row {
        const char* name;
        double field;
        double highestWithin3Km;
    };
    const Row rows[] = {{"Los Santos International", 12.9, 56.0},
                        {"Sandy Shores", 43.9, 219.4},
                        {"McKenzie Field", 43.2, 483.3},
                        {"Fort Zancudo", 16.6, 183.7}};
    const auto airfields = world::airfieldHeights();
    ASSERT_EQ(airfields.size(), std::size(rows));
    for (std::size_t i = 0; i < airfields.size(); ++i) {
        EXPECT_STREQ(airfields[i].name, rows[i].name);
        EXPECT_EQ(airfields[i].field, rows[i].field) << rows[i].name;
        double highest = 0.0;
        for (int ring = 0; world::groundRingEdges[ring + 1] <= 3500.0; ++ring) {
            for (const world::GroundFigure& cell : airfields[i].cells[ring]) {
                highest = std::max(highest, cell.height);
            }
        }
        EXPECT_EQ(highest, rows[i].highestWithin3Km) << rows[i].name;
    }
}

TEST(Ground, IsASeaLevelPlainFarFromEveryAirfield) {
    for (const world::Vec3& far :
         {world::Vec3{20000, 0, 0}, world::Vec3{-15000, -15000, 0}, world::Vec3{0, 20000, 0}}) {
        EXPECT_NEAR(terrain.groundHeight(far.x, far.y), 0.0, 1e-6) << far.x << ", " << far.y;
    }
}

} // namespace
