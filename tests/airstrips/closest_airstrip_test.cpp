/*
 * Checks findClosestAirstrip, which picks the nearest start point in the ground plane among
 * runways whose size limit exceeds the width. The tests expect airstrip 4 when no limit exceeds
 * the width or no distance beats the largest float, and the earlier record to win a tie. They also
 * check that the first search fills the catalogue once, with records whose derived fields are
 * still unset.
 */
#include "airstrips/airstrip_catalogue.h"
#include "airstrips/closest_airstrip.h"
#include "game/natives.h"
#include "host/world/runways.h"
#include "tests/support/ground_natives.h"
#include "tests/support/plugin_fixture.h"

#include <gtest/gtest.h>
#include <limits>

using airstrips::Airstrip;
using airstrips::airstripCatalogue;
using airstrips::findClosestAirstrip;

namespace {

using testing_support::PluginTest;

// Airstrip 7's start point: a small runway (limit 20.0) whose nearest neighbours
// are 9 (limit 50.0) and then 1 (limit 100.0).
constexpr Vector3 nearAirstrip7(2150.0f, 4810.0f, 0.0f);

// One search: the point it starts from, the width asked for, and the id the test expects.
struct ClosestCase {
    const char* name;
    Vector3 point;
    float width;
    int id;
};

void PrintTo(const ClosestCase& row, std::ostream* out) { *out << row.name; }

class ClosestAirstrip : public PluginTest, public ::testing::WithParamInterface<ClosestCase> {};

TEST_P(ClosestAirstrip, IsTheNearestStartPointWhoseLimitExceedsTheWidth) {
    const ClosestCase& row = GetParam();
    testing_support::answerGroundNatives();
    const Airstrip* found = nullptr;
    runOnScriptFiber([&] { found = findClosestAirstrip(row.point, row.width); });
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, row.id);
    // Arguments 2 and 5 are the two heights: both must be 0, so the distance is measured in the
    // ground plane.
    for (const host::NativeCall& call : callsTo(natives::VDIST2.hash)) {
        EXPECT_EQ(call.floatArg(2), 0.0f);
        EXPECT_EQ(call.floatArg(5), 0.0f);
    }
}

// Near airstrip 7 the limits step 20, 50, 100. A width equal to a limit does not fit under it, so
// 20.0 passes 7 over for 9, and 50.0 passes 9 over for 1. From 100.0 up no limit exceeds the width
// and the answer is 4, though 7, 9 and 1 are nearer.
INSTANTIATE_TEST_SUITE_P(
    Widths, ClosestAirstrip,
    ::testing::Values(ClosestCase{"NarrowerThanTheSmallLimit", nearAirstrip7, 19.99f, 7},
                      ClosestCase{"ExactlyTheSmallLimit", nearAirstrip7, 20.0f, 9},
                      ClosestCase{"NarrowerThanTheMiddleLimit", nearAirstrip7, 49.99f, 9},
                      ClosestCase{"ExactlyTheMiddleLimit", nearAirstrip7, 50.0f, 1},
                      ClosestCase{"ExactlyTheLargeLimitFallsBackThoughOthersAreNearer",
                                  nearAirstrip7, 100.0f, 4},
                      ClosestCase{"WiderThanEveryLimit", nearAirstrip7, 250.0f, 4},
                      ClosestCase{"HighAbove", {2150.0f, 4810.0f, 9000.0f}, 10.0f, 7},
                      ClosestCase{"DeepBelow", {2150.0f, 4810.0f, -9000.0f}, 10.0f, 7},
                      ClosestCase{"SouthernRunways", {-1350.0f, -2250.0f, 14.0f}, 10.0f, 6}),
    [](const auto& info) { return info.param.name; });

class ClosestAirstripTest : public PluginTest {};

// Every distance is 250000, so no later record is nearer than airstrip 1, the first in the
// catalogue.
TEST_F(ClosestAirstripTest, OnEqualDistancesTheEarlierRecordWins) {
    host::setNativeHandler(natives::VDIST2.hash,
                           [](host::NativeCall& call) { call.returnFloat(250000.0f); });
    const Airstrip* found = nullptr;
    runOnScriptFiber([&] { found = findClosestAirstrip({}, 30.0f); });
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, 1);
}

// With every distance the largest float, no record improves on the starting best; the answer is
// catalogue[3], the record of airstrip 4 itself, compared by address.
TEST_F(ClosestAirstripTest, FallsBackToTheRecordOfId4ItselfWhenNoDistanceIsBelowTheLargestFloat) {
    host::setNativeHandler(natives::VDIST2.hash, [](host::NativeCall& call) {
        call.returnFloat(std::numeric_limits<float>::max());
    });
    const Airstrip* found = nullptr;
    runOnScriptFiber([&] { found = findClosestAirstrip({}, 1.0f); });
    EXPECT_EQ(found, airstripCatalogue[3]);
}

TEST_F(ClosestAirstripTest, TheFirstSearchBuildsAFreshRecordForEveryRunwayOnce) {
    // The catalogue starts empty; two searches must fill it with one record per world runway, in
    // the same order, not twice over.
    EXPECT_TRUE(airstripCatalogue.empty());
    runOnScriptFiber([] {
        findClosestAirstrip({}, 1.0f);
        findClosestAirstrip({}, 1.0f);
    });
    // The world's runways are the same rows.
    ASSERT_EQ(airstripCatalogue.size(), world::runways().size());
    for (std::size_t index = 0; index < airstripCatalogue.size(); ++index) {
        const Airstrip& airstrip = *airstripCatalogue[index];
        EXPECT_EQ(airstrip.id, world::runways()[index].id);
        // Fresh records: headings at -1, slope and deltas at 0, derived points zeroed and not
        // cached, since the search left them untouched.
        EXPECT_EQ(airstrip.runwayHeading, -1.0f);
        EXPECT_EQ(airstrip.landingHeading, -1.0f);
        EXPECT_EQ(airstrip.slope, 0.0f);
        EXPECT_EQ(airstrip.deltaY, 0.0f);
        EXPECT_EQ(airstrip.deltaX, 0.0f);
        for (const Vector3* point :
             {&airstrip.approachPoint, &airstrip.finalApproachPoint, &airstrip.touchdownPoint}) {
            EXPECT_EQ(point->x, 0.0f);
            EXPECT_EQ(point->y, 0.0f);
            EXPECT_EQ(point->z, 0.0f);
        }
        EXPECT_FALSE(airstrip.approachPointCached);
        EXPECT_FALSE(airstrip.finalApproachPointCached);
        EXPECT_FALSE(airstrip.touchdownPointCached);
        for (const Vector3 end : {airstrip.getStartPoint(), airstrip.getEndPoint()}) {
            EXPECT_EQ(end.padX, 0u);
            EXPECT_EQ(end.padY, 0u);
            EXPECT_EQ(end.padZ, 0u);
        }
    }
}

} // namespace
