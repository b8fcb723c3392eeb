/*
 * Checks the runway geometry of catalogue airstrips 4 and 6, and of a test subclass, with the
 * ground natives answered by the test support. The approach, final-approach and touchdown getters
 * must land on tabulated x and y at the end point's height. Each must also set its cached flag and
 * make no native call when asked again. Further cases fix the axis point at distance zero, send
 * geometry through the overridable end getters, show which slopes the cache keeps, and derive both
 * headings from one heading query.
 */
#include "airstrips/airstrip.h"
#include "airstrips/airstrip_catalogue.h"
#include "game/natives.h"
#include "tests/support/ground_natives.h"
#include "tests/support/plugin_fixture.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <vector>

using airstrips::Airstrip;
using airstrips::airstripCatalogue;
using airstrips::buildAirstripCatalogue;

namespace {

using testing_support::PluginTest;

// Allowed gap for computed x and y. The tabulated coordinates carry two decimals, so a hundredth
// absorbs their rounding, while z is compared exactly.
constexpr float worldTolerance = 0.01f;

// A Vector3 carries three pad words beside x, y and z, and a worked-out point must leave all three
// at zero.
void expectZeroPads(const Vector3& point) {
    EXPECT_EQ(point.padX, 0u);
    EXPECT_EQ(point.padY, 0u);
    EXPECT_EQ(point.padZ, 0u);
}

// One row per getter and airstrip. The member-function pointer picks the point to work out, the
// bool member pointer names the flag that must be set afterwards, and x and y are the expected
// coordinates.
struct CachedPointCase {
    const char* name;
    int airstripId;
    Vector3 (Airstrip::*getter)();
    bool Airstrip::*cached;
    float x;
    float y;
};

void PrintTo(const CachedPointCase& row, std::ostream* out) { *out << row.name; }

class CachedPoint : public PluginTest, public ::testing::WithParamInterface<CachedPointCase> {};

TEST_P(CachedPoint, IsWorkedOutOnceAtTheEndPointsHeight) {
    const CachedPointCase& row = GetParam();
    testing_support::answerGroundNatives();
    runOnScriptFiber([&] {
        buildAirstripCatalogue();
        // Catalogue ids start at 1 while the vector starts at 0, so airstrip 4 sits at index 3.
        Airstrip& airstrip = *airstripCatalogue[row.airstripId - 1];
        const Vector3 first = (airstrip.*row.getter)();
        EXPECT_NEAR(first.x, row.x, worldTolerance);
        EXPECT_NEAR(first.y, row.y, worldTolerance);
        // Compared exactly because the test expects the end point's height carried over unchanged,
        // not a value worked out from it.
        EXPECT_EQ(first.z, 14.25f);
        expectZeroPads(first);
        EXPECT_TRUE(airstrip.*row.cached);

        // The second call must add no recorded native call, which shows the value comes from the
        // cache rather than from the game again.
        const std::size_t callsBefore = host::recordedCalls().size();
        const Vector3 second = (airstrip.*row.getter)();
        EXPECT_EQ(host::recordedCalls().size(), callsBefore);
        EXPECT_EQ(second.x, first.x);
        EXPECT_EQ(second.y, first.y);
        EXPECT_EQ(second.z, first.z);
    });
}

// Airstrip 4's axis slopes down, airstrip 6's up: the two senses of the arctangent.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, CachedPoint,
    ::testing::Values(CachedPointCase{"Approach4", 4, &Airstrip::getApproachPoint,
                                      &Airstrip::approachPointCached, -2433.65f, -2504.62f},
                      CachedPointCase{"FinalApproach4", 4, &Airstrip::getFinalApproachPoint,
                                      &Airstrip::finalApproachPointCached, -1828.58f, -2856.61f},
                      CachedPointCase{"Touchdown4", 4, &Airstrip::getTouchdownPoint,
                                      &Airstrip::touchdownPointCached, -1482.83f, -3057.74f},
                      CachedPointCase{"Approach6", 6, &Airstrip::getApproachPoint,
                                      &Airstrip::approachPointCached, -2144.28f, -3598.21f},
                      CachedPointCase{"FinalApproach6", 6, &Airstrip::getFinalApproachPoint,
                                      &Airstrip::finalApproachPointCached, -1790.90f, -2993.96f},
                      CachedPointCase{"Touchdown6", 6, &Airstrip::getTouchdownPoint,
                                      &Airstrip::touchdownPointCached, -1588.97f, -2648.67f}),
    [](const auto& info) { return info.param.name; });

class RunwayGeometryTest : public PluginTest {};

// At distance zero the direction flag must not matter: both senses give exactly the end point.
TEST_F(RunwayGeometryTest, AxisPointAtDistanceZeroIsTheEndPointOnEitherSide) {
    testing_support::answerGroundNatives();
    runOnScriptFiber([] {
        buildAirstripCatalogue();
        for (int id : {4, 6}) {
            Airstrip& airstrip = *airstripCatalogue[id - 1];
            for (bool towardStart : {true, false}) {
                const Vector3 point = airstrip.getAxisPoint(0.0f, towardStart);
                EXPECT_EQ(point.x, airstrip.endPoint.x) << id << towardStart;
                EXPECT_EQ(point.y, airstrip.endPoint.y) << id << towardStart;
                EXPECT_EQ(point.z, airstrip.endPoint.z) << id << towardStart;
            }
        }
    });
}

// Counts the reads of the runway ends and serves ends other than the fields hold.
class CountingAirstrip : public Airstrip {
  public:
    // The base fields get empty start and end, so geometry that read the fields instead of the
    // virtual getters would work from zeros and miss the expected values.
    CountingAirstrip(Vector3 start, Vector3 end)
        : Airstrip(1, {}, {}, 100.0f), servedStart(start), servedEnd(end) {}

    Vector3 getStartPoint() const override {
        ++reads;
        return servedStart;
    }
    Vector3 getEndPoint() const override {
        ++reads;
        return servedEnd;
    }

    Vector3 servedStart;
    Vector3 servedEnd;
    mutable int reads = 0;
};

TEST_F(RunwayGeometryTest, GeometryReadsTheRunwayEndsThroughTheVirtualOperations) {
    testing_support::answerGroundNatives();
    runOnScriptFiber([] {
        // Fields all zero; the served runway runs west to east, landing from the east.
        CountingAirstrip airstrip({0.0f, 0.0f, 0.0f}, {1000.0f, 1.0f, 7.0f});
        // The expected (2000, 2) is the served end (1000, 1) plus the start-to-end displacement
        // (1000, 1) once more, at the end's height of 7.
        const Vector3 approach = airstrip.getApproachPoint();
        EXPECT_NEAR(approach.x, 2000.0f, worldTolerance);
        EXPECT_NEAR(approach.y, 2.0f, worldTolerance);
        EXPECT_EQ(approach.z, 7.0f);
        EXPECT_GT(airstrip.reads, 0);
    });
}

// Served ends, expected slope, and how many end reads the second getSlope call makes: 0 when the
// first result is kept, 2 when it is worked out again.
struct SlopeCase {
    const char* name;
    Vector3 start;
    Vector3 end;
    float slope;
    int readsOnSecondCall;
};

void PrintTo(const SlopeCase& row, std::ostream* out) { *out << row.name; }

class SlopeCache : public PluginTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeCache, OnlyValuesFromOneTenThousandthUpCountAsComputed) {
    const SlopeCase& row = GetParam();
    CountingAirstrip airstrip(row.start, row.end);
    EXPECT_FLOAT_EQ(airstrip.getSlope(), row.slope);
    // Reset after the first call so that only the second call's reads are counted.
    airstrip.reads = 0;
    EXPECT_FLOAT_EQ(airstrip.getSlope(), row.slope);
    EXPECT_EQ(airstrip.reads, row.readsOnSecondCall);
}

// The slope is the y delta over the x delta between the ends. 20 over 10 gives 2 for the first two
// rows, and a single negative delta gives -2.
INSTANTIATE_TEST_SUITE_P(
    Senses, SlopeCache,
    ::testing::Values(
        SlopeCase{"BothDeltasPositive", {10.0f, 20.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 2.0f, 0},
        SlopeCase{"BothDeltasNegative", {0.0f, 0.0f, 0.0f}, {10.0f, 20.0f, 0.0f}, 2.0f, 0},
        // A negative slope is worked out again, but only the negative delta is re-read.
        SlopeCase{"NegativeDeltaY", {10.0f, 0.0f, 0.0f}, {0.0f, 20.0f, 0.0f}, -2.0f, 2},
        SlopeCase{"NegativeDeltaX", {0.0f, 20.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, -2.0f, 2}),
    [](const auto& info) { return info.param.name; });

struct HeadingCase {
    const char* name;
    float runwayHeading;
    float landingHeading;
};

void PrintTo(const HeadingCase& row, std::ostream* out) { *out << row.name; }

class Headings : public PluginTest, public ::testing::WithParamInterface<HeadingCase> {};

// The heading native is stubbed to the row's runway heading. One query must serve both
// landing-heading calls and the runway heading, as the single recorded call below shows.
TEST_P(Headings, LandingHeadingIsTheRunwayHeadingTurnedAndBothAreKept) {
    const HeadingCase& row = GetParam();
    host::setNativeHandler(natives::GET_HEADING_FROM_VECTOR_2D.hash,
                           [&](host::NativeCall& call) { call.returnFloat(row.runwayHeading); });
    runOnScriptFiber([&] {
        Airstrip airstrip(1, {10.0f, 20.0f, 0.0f}, {13.0f, 16.0f, 0.0f}, 100.0f);
        EXPECT_EQ(airstrip.getLandingHeading(), row.landingHeading);
        EXPECT_EQ(airstrip.getLandingHeading(), row.landingHeading);
        EXPECT_EQ(airstrip.getRunwayHeading(), row.runwayHeading);
    });
    const auto asked = callsTo(natives::GET_HEADING_FROM_VECTOR_2D.hash);
    ASSERT_EQ(asked.size(), 1u);
    // From the start point toward the end point.
    EXPECT_EQ(asked[0].floatArg(0), 3.0f);
    // 3 is 13 minus 10 and -4 is 16 minus 20, so the end minus the start.
    EXPECT_EQ(asked[0].floatArg(1), -4.0f);
}

// The landing heading is the runway heading plus 180, with 360 taken off only above 360. So 180
// gives 360, not 0, while 180.5 gives 0.5.
INSTANTIATE_TEST_SUITE_P(AroundHalfTurn, Headings,
                         ::testing::Values(HeadingCase{"North", 0.0f, 180.0f},
                                           HeadingCase{"West", 90.0f, 270.0f},
                                           HeadingCase{"ExactlySouth", 180.0f, 360.0f},
                                           HeadingCase{"JustPastSouth", 180.5f, 0.5f},
                                           HeadingCase{"East", 270.0f, 90.0f}),
                         [](const auto& info) { return info.param.name; });

} // namespace
