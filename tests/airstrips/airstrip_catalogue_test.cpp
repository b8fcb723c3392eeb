// The nine runways as the game's map has them, and the points and headings
// the autopilot flies on each. A runway end moved by a few metres, or a limit
// raised, still lands every plane of the sweep; only this table notices.

#include "airstrips/airstrip.h"
#include "airstrips/airstrip_catalogue.h"
#include "tests/support/ground_natives.h"
#include "tests/support/plugin_fixture.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using airstrips::Airstrip;
using airstrips::airstripCatalogue;
using airstrips::buildAirstripCatalogue;

namespace {

using testing_support::PluginTest;

// Allows for the derived columns being given to two decimals while the plugin works them out in
// float. The ends and limits need no tolerance, because they are compared exactly.
constexpr float worldTolerance = 0.01f;

// Only x and y: every derived point's height is held to the end point's z instead.
struct GroundPoint {
    float x;
    float y;
};

// One runway as the test expects it: the ends and size limit exactly as the catalogue holds them,
// then the three derived points and the two headings.
struct RunwayRow {
    int id;
    Vector3 start;
    Vector3 end;
    // Compared exactly; the rows use 20, 50 and 100.
    float sizeLimit;
    GroundPoint approach;
    GroundPoint finalApproach;
    GroundPoint touchdown;
    // Degrees from north, counter-clockwise, of the vector from start to end; landingHeading is it
    // plus 180 in every row.
    float runwayHeading;
    float landingHeading;
};

// gtest prints a failing row through this, as "airstrip 7", rather than as its raw bytes.
void PrintTo(const RunwayRow& row, std::ostream* out) { *out << "airstrip " << row.id; }

// PluginTest's fixture with a RunwayRow as its parameter, so the one test below runs once per row.
class Runway : public PluginTest, public ::testing::WithParamInterface<RunwayRow> {};

// Each row runs the same checks: the id by its place, the ends and limit exactly, then the derived
// points and headings within worldTolerance.
TEST_P(Runway, HoldsItsEndsAndLimitAndFliesItsPointsAndHeadings) {
    const RunwayRow& row = GetParam();
    // The ground natives get their answers before the script fiber runs, so that any call to them
    // made during the fiber is answered.
    testing_support::answerGroundNatives();
    runOnScriptFiber([&] {
        // Built afresh inside the fiber before any record is read; every lookup below indexes into
        // it.
        buildAirstripCatalogue();
        // The catalogue's order decides ties, so the id is checked by place.
        Airstrip& airstrip = *airstripCatalogue[static_cast<std::size_t>(row.id - 1)];
        // Index row.id - 1 must hold that id, so a catalogue out of id order fails here, whatever
        // its coordinates.
        EXPECT_EQ(airstrip.id, row.id);
        // The derived columns below were worked from these same ends, so an end that differs here
        // also shifts every derived point.
        const Vector3 start = airstrip.getStartPoint();
        const Vector3 end = airstrip.getEndPoint();
        // Exact float equality with no tolerance: the catalogue's ends must be the very decimals
        // the row gives.
        EXPECT_EQ(start.x, row.start.x);
        EXPECT_EQ(start.y, row.start.y);
        EXPECT_EQ(start.z, row.start.z);
        EXPECT_EQ(end.x, row.end.x);
        EXPECT_EQ(end.y, row.end.y);
        EXPECT_EQ(end.z, row.end.z);
        EXPECT_EQ(airstrip.sizeLimit, row.sizeLimit);

        // Each derived point sits beside its expected ground position and a name that labels a
        // failure.
        const struct {
            const char* name;
            Vector3 point;
            GroundPoint expected;
        } derived[] = {
            {"approach point", airstrip.getApproachPoint(), row.approach},
            {"final approach point", airstrip.getFinalApproachPoint(), row.finalApproach},
            {"touchdown point", airstrip.getTouchdownPoint(), row.touchdown},
        };
        // Row 1 traced: the vector from end (-2460.53, 3115.74) to start (-1986.73, 2845.73) is
        // (473.80, -270.01), about 545.33 long, so u is about (0.8688, -0.4951). end - 1000 u
        // gives the approach point (-3329.35, 3610.87) and end - 300 u the final approach point
        // (-2721.18, 3264.28). end + 100 u gives the touchdown point (-2373.65, 3066.23), 100 m in
        // from the end point toward the start.
        for (const auto& [name, point, expected] : derived) {
            EXPECT_NEAR(point.x, expected.x, worldTolerance) << name;
            EXPECT_NEAR(point.y, expected.y, worldTolerance) << name;
            // The derived points take the end point's height, not the start's, compared exactly;
            // on row 8 the two heights differ by 0.80 m.
            EXPECT_EQ(point.z, row.end.z) << name << " lies at the end point's height";
        }
        // Row 1: start to end is (-473.80, 270.01), and atan(473.80 / 270.01) counter-clockwise
        // from north is about 60.32 degrees. That makes the landing heading 240.32, the direction
        // of u along which the three derived points line up toward the touchdown.
        EXPECT_NEAR(airstrip.getRunwayHeading(), row.runwayHeading, worldTolerance);
        EXPECT_NEAR(airstrip.getLandingHeading(), row.landingHeading, worldTolerance);
    });
}

// The derived columns were worked out once from the decimals of the ends
// alone, in double precision and not through the plugin: with u the unit
// vector from the end point toward the start point in the ground plane, the
// approach point is end - 1000 u, the final approach point end - 300 u and the
// touchdown point end + 100 u; the runway heading is the game's heading of the
// vector from start to end (degrees from north, counter-clockwise), and the
// landing heading its opposite.
INSTANTIATE_TEST_SUITE_P(Catalogue, Runway,
                         ::testing::Values(RunwayRow{1,
                                                     {-1986.73f, 2845.73f, 33.12f},
                                                     {-2460.53f, 3115.74f, 33.16f},
                                                     100.0f,
                                                     {-3329.35f, 3610.87f},
                                                     {-2721.18f, 3264.28f},
                                                     {-2373.65f, 3066.23f},
                                                     60.32f,
                                                     240.32f},
                                           RunwayRow{2,
                                                     {-2287.94f, 3117.89f, 34.36f},
                                                     {-2644.00f, 3324.27f, 34.34f},
                                                     20.0f,
                                                     {-3509.17f, 3825.74f},
                                                     {-2903.55f, 3474.71f},
                                                     {-2557.48f, 3274.12f},
                                                     59.90f,
                                                     239.90f},
                                           RunwayRow{3,
                                                     {-1900.81f, 2952.25f, 34.34f},
                                                     {-2250.93f, 3148.66f, 34.34f},
                                                     20.0f,
                                                     {-3123.07f, 3637.91f},
                                                     {-2512.57f, 3295.44f},
                                                     {-2163.72f, 3099.73f},
                                                     60.71f,
                                                     240.71f},
                                           RunwayRow{4,
                                                     {-1023.94f, -3324.70f, 14.25f},
                                                     {-1569.27f, -3007.46f, 14.25f},
                                                     100.0f,
                                                     {-2433.65f, -2504.62f},
                                                     {-1828.58f, -2856.61f},
                                                     {-1482.83f, -3057.74f},
                                                     59.81f,
                                                     239.81f},
                                           RunwayRow{5,
                                                     {-936.17f, -3179.40f, 14.25f},
                                                     {-1544.63f, -2827.74f, 14.25f},
                                                     100.0f,
                                                     {-2410.43f, -2327.35f},
                                                     {-1804.37f, -2677.62f},
                                                     {-1458.05f, -2877.78f},
                                                     59.97f,
                                                     239.97f},
                                           RunwayRow{6,
                                                     {-1359.84f, -2256.88f, 14.25f},
                                                     {-1639.45f, -2734.99f, 14.25f},
                                                     100.0f,
                                                     {-2144.28f, -3598.21f},
                                                     {-1790.90f, -2993.96f},
                                                     {-1588.97f, -2648.67f},
                                                     149.68f,
                                                     329.68f},
                                           RunwayRow{7,
                                                     {2147.50f, 4814.19f, 41.61f},
                                                     {1932.36f, 4713.47f, 41.43f},
                                                     20.0f,
                                                     {1026.70f, 4289.47f},
                                                     {1660.66f, 4586.27f},
                                                     {2022.93f, 4755.87f},
                                                     115.09f,
                                                     295.09f},
                                           RunwayRow{8,
                                                     {1497.38f, 3130.01f, 40.84f},
                                                     {1076.17f, 3019.54f, 41.64f},
                                                     50.0f,
                                                     {108.88f, 2765.85f},
                                                     {785.98f, 2943.43f},
                                                     {1172.90f, 3044.91f},
                                                     104.70f,
                                                     284.70f},
                                           RunwayRow{9,
                                                     {1711.62f, 3254.46f, 41.37f},
                                                     {1061.40f, 3077.03f, 41.56f},
                                                     50.0f,
                                                     {96.67f, 2813.78f},
                                                     {771.98f, 2998.05f},
                                                     {1157.87f, 3103.36f},
                                                     105.26f,
                                                     285.26f}),
                         [](const auto& info) {
                             // Names each instance after its airstrip, so a failure reads as
                             // Catalogue/Runway.HoldsItsEndsAndLimitAndFliesItsPointsAndHeadings/Airstrip7.
                             return "Airstrip" + std::to_string(info.param.id);
                         });

} // namespace
