// The ground near the airfields: the figures of the path nodes where nothing
// else reaches, each runway's surface at its own height, and no step anywhere
// in between, on the way in to any runway or around any airfield.

#include "host/world/airfield_heights.h"
#include "host/world/assumptions.h"
#include "host/world/hill_heights.h"
#include "host/world/runways.h"
#include "host/world/terrain.h"
#include "host/world/water_map.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>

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
// hill's: the ground is steepest, about 1.7, on Mount Chiliad's north face in
// the hills' grid (the rings' steepest is about 0.6, a mountain trail
// north-west of McKenzie Field); a wall is vertical.
constexpr double steepest = 2.0;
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

// Each runway's surface lies at the game's ground at its ends (the land path
// nodes within 15 m of the catalogue's points, DurtyFree/gta-v-data-dumps
// nodes.zip), under the points themselves, at all four airfields.
TEST(Ground, EveryRunwaySurfaceIsAtTheGamesGround) {
    struct Row {
        int runway;
        double start; // the ground at the catalogue's start point
        double end;   // and at its end point
    };
    const Row rows[] = {
        {1, 31.78, 31.81}, {2, 31.94, 31.78}, {3, 31.81, 31.81}, // Fort Zancudo
        {4, 12.94, 12.94}, {5, 12.94, 12.94}, {6, 12.94, 12.94}, // Los Santos International
        {7, 40.22, 40.12},                                       // McKenzie Field
        {8, 39.53, 40.09}, {9, 40.03, 39.69},                    // Sandy Shores
    };
    ASSERT_EQ(world::runways().size(), std::size(rows));
    for (const Row& row : rows) {
        const world::Runway& runway = *world::findRunway(row.runway);
        for (double share : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            const double x = runway.end.x + (runway.start.x - runway.end.x) * share;
            const double y = runway.end.y + (runway.start.y - runway.end.y) * share;
            const double height = row.end + (row.start - row.end) * share;
            EXPECT_NEAR(terrain.groundHeight(x, y), height, 0.02)
                << "runway " << runway.id << " at " << share;
        }
        // The points are where a vehicle stands: 1.3 to 2.6 m over the surface.
        EXPECT_GE(runway.start.z - row.start, 1.3) << runway.id;
        EXPECT_LE(runway.start.z - row.start, 2.6) << runway.id;
    }
}

TEST(Ground, TheRunwaysShiftTogether) {
    world::Assumptions shifted;
    shifted.runwaySurfaceShift = 1.3;
    const world::Terrain shiftedTerrain(shifted);
    const world::Runway& runway = *world::findRunway(7);
    EXPECT_NEAR(shiftedTerrain.groundHeight(runway.start.x, runway.start.y), 40.22 + 1.3, 0.02);
    // The unshifted ground stays where it was.
    EXPECT_NEAR(terrain.groundHeight(runway.start.x, runway.start.y), 40.22, 0.02);
}

// Where one airfield is much the closest, no runway's blend, no water and no
// hills' grid reaches, the ground at the middle of a ring, on a sector's centre line, is
// that cell's figure.
TEST(Ground, MatchesTheFiguresAwayFromTheRunwaysAndTheWater) {
    const world::Assumptions assumed;
    std::map<std::string, int> checked;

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
                    nearestRunway = std::min(nearestRunway,
                                             world::distanceFromSurface(runway, x, y, {}, ignored));
                }
                // Another airfield this much farther counts for e^(-1700/250) of
                // the blend, at most half a metre over the figures' differences.
                // Where the hills' grid reaches, it stands in for the figures.
                constexpr double offTheGrid = -1e6;
                const bool onTheHills =
                    world::hillHeights().heightAt(x, y, offTheGrid) != offTheGrid;
                if (nearestOther - radius < 1700.0 || nearestRunway < 500.0 ||
                    world::shoreAt(x, y, assumed.shoreReach).near || onTheHills) {
                    continue;
                }
                EXPECT_NEAR(terrain.groundHeight(x, y), airfield.cells[ring][sector], 0.5)
                    << airfield.name << ", ring " << ring << ", sector " << sector;
                ++checked[airfield.name];
            }
        }
    }
    int all = 0;
    for (const auto& [name, count] : checked) {
        all += count;
    }
    EXPECT_GE(all, 2) << "too few cells to check";
}

// Where the game has land, however close to its water: the apron of Los
// Santos International inside the sea's quad that covers it, the field at
// Sandy Shores, the shore road by the Alamo Sea; and the sea where the nodes of
// the prologue's North Yankton lie, which story mode leaves as sea.
TEST(Ground, LandWhereTheGameHasLandAndSeaWhereItHasNone) {
    struct Row {
        const char* place;
        double x, y;
        bool water;
    };
    const Row rows[] = {
        {"Los Santos International's apron", -1200, -2700, false},
        {"Los Santos International's runway 6, in the sea's quad", -1444, -2400, false},
        {"Sandy Shores' field", 1336, 3120, false},
        {"the shore road by the Alamo Sea", 1700, 3600, false},
        {"sea where North Yankton's nodes lie", 4500, -5000, true},
        {"open sea beyond the map", 20000, 0, true},
    };
    for (const Row& row : rows) {
        double level = -1.0;
        EXPECT_EQ(terrain.waterLevel(row.x, row.y, level), row.water) << row.place;
        if (row.water) {
            EXPECT_EQ(level, 0.0) << row.place;
            EXPECT_LT(terrain.groundHeight(row.x, row.y), 0.0) << row.place;
        }
    }
}

TEST(Ground, WaterAndGroundAgreeAtEveryCoast) {
    for (const world::AirfieldHeights& airfield : world::airfieldHeights()) {
        for (double x = airfield.x - 8000.0; x <= airfield.x + 8000.0; x += 97.0) {
            for (double y = airfield.y - 8000.0; y <= airfield.y + 8000.0; y += 97.0) {
                double level = 0.0;
                const double ground = terrain.groundHeight(x, y);
                if (terrain.waterLevel(x, y, level)) {
                    ASSERT_LT(ground, level) << airfield.name << " at (" << x << ", " << y << ")";
                } else {
                    ASSERT_GE(ground, 0.0) << airfield.name << " at (" << x << ", " << y << ")";
                }
            }
        }
    }
}

// Over the northern hills the ground stands where the game's land path nodes
// show it (DurtyFree/gta-v-data-dumps nodes.zip: each row a node's position and
// height), within the 200 m grid's reach; the rings' medians put each 100 to
// 620 m lower.
TEST(Ground, TheHillsStandWhereThePathNodesShowThem) {
    struct Row {
        const char* where;
        double x, y, node;
    };
    const Row rows[] = {
        {"Mount Chiliad's top", 506.75, 5565.50, 781.44},
        {"Mount Chiliad's south-west face", 394.50, 5504.25, 724.66},
        {"north-west of McKenzie Field", 1815.25, 5418.25, 248.00},
        {"north-west of McKenzie Field, lower", 1990.75, 5384.75, 171.84},
        {"Paleto's ridge", -285.75, 4955.75, 257.00},
        {"Paleto's ridge, west", -1195.25, 5014.25, 152.69},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(terrain.groundHeight(row.x, row.y), row.node, 30.0) << row.where;
    }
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
            for (double cell : airfields[i].cells[ring]) {
                highest = std::max(highest, cell);
            }
        }
        EXPECT_EQ(highest, rows[i].highestWithin3Km) << rows[i].name;
    }
}

} // namespace
