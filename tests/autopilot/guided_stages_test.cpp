/*
 * Table tests for nextStage: each row starts from one baseline situation, changes one or two
 * fields, and names the stage that must follow. Several limits are bracketed by a pair of rows,
 * such as an orbit row at 121 metres of excess and an approach row at 119. Other pairs bracket
 * limits for final, flare and halt in the same way. A limit moved past one of those values changes
 * that row's result.
 */
#include "autopilot/guided_stages.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using autopilot::GuidedStage;
using autopilot::StageSituation;

// On the centre line, heading along it, 4 km out, well under the profile.
StageSituation onTheLine(GuidedStage stage) {
    StageSituation s;
    s.stage = stage;
    // Below the profile, so no row is high unless it raises this value.
    s.excessMetres = -10.0f;
    s.spareDescentMetres = 100.0f;
    s.finalSpareMetres = 100.0f;
    s.offsetMetres = 5.0f;
    s.headingErrorDegrees = 2.0f;
    // The distance left to the aim point; the 1240-metre row is too close for a final.
    s.toAimMetres = 4000.0f;
    s.alongMetres = -3700.0f;
    // Wheels well above the ground, so final does not flare by default.
    s.wheelsMetres = 200.0f;
    s.flareHeightMetres = 1.0f;
    s.gearReady = true;
    s.speed = 30.0f;
    s.climbFlown = -1.5f;
    // Flown and read climb agree here. The flare rows set the read value to 0 to stand for the
    // ground holding the aircraft up.
    s.climbRead = -1.5f;
    // Plenty of runway left, so rollout does not halt by default.
    s.stopLeftMetres = 500.0f;
    return s;
}

struct StageCase {
    const char* name;
    StageSituation situation;
    GuidedStage next;
};

void PrintTo(const StageCase& row, std::ostream* out) { *out << row.name; }

// Copies the baseline before the change, so each row differs only in what its lambda sets.
template <typename Change> StageSituation with(GuidedStage stage, Change change) {
    StageSituation s = onTheLine(stage);
    change(s);
    return s;
}

class GuidedStagesTest : public testing::TestWithParam<StageCase> {};

TEST_P(GuidedStagesTest, GoesWhereTheSituationSays) {
    EXPECT_EQ(autopilot::nextStage(GetParam().situation), GetParam().next);
}

using S = StageSituation;
using G = GuidedStage;

INSTANTIATE_TEST_SUITE_P(
    Table, GuidedStagesTest,
    testing::Values(
        StageCase{"ApproachJoinsTheFinal", onTheLine(G::approach), G::final},
        StageCase{"ApproachTooHighCirclesDown",
                  with(G::approach, [](S& s) { s.excessMetres = 141.0f; }), G::orbit},
        StageCase{"ApproachWithinTheMarginFliesOn",
                  with(G::approach,
                       [](S& s) {
                           s.excessMetres = 139.0f;
                           // The excess stays under the circling limit, while the 31-metre offset
                           // keeps the final out of reach, so the approach continues.
                           s.offsetMetres = 31.0f;
                       }),
                  G::approach},
        StageCase{"ApproachWaitsForTheGear", with(G::approach, [](S& s) { s.gearReady = false; }),
                  G::approach},
        StageCase{"ApproachOffTheLine", with(G::approach, [](S& s) { s.offsetMetres = 30.5f; }),
                  G::approach},
        StageCase{"ApproachOffTheHeading",
                  with(G::approach, [](S& s) { s.headingErrorDegrees = 10.5f; }), G::approach},
        StageCase{"ApproachTooCloseForAFinal",
                  with(G::approach, [](S& s) { s.toAimMetres = 1240.0f; }), G::approach},
        StageCase{"OrbitStillHigh", with(G::orbit, [](S& s) { s.excessMetres = 121.0f; }),
                  G::orbit},
        StageCase{"OrbitDownToTheProfile", with(G::orbit, [](S& s) { s.excessMetres = 119.0f; }),
                  G::approach},
        StageCase{"FinalFliesOn", onTheLine(G::final), G::final},
        StageCase{"FinalOffTheLineGoesAround", with(G::final, [](S& s) { s.offsetMetres = 81.0f; }),
                  G::approach},
        StageCase{"FinalOffTheHeadingGoesAround",
                  with(G::final, [](S& s) { s.headingErrorDegrees = 31.0f; }), G::approach},
        StageCase{"FinalTooHighGoesAround", with(G::final, [](S& s) { s.excessMetres = 116.0f; }),
                  G::approach},
        StageCase{"FinalHighWithinTheMargin", with(G::final, [](S& s) { s.excessMetres = 114.0f; }),
                  G::final},
        StageCase{"FinalLowFlares",
                  with(G::final,
                       [](S& s) {
                           s.wheelsMetres = 1.0f;
                           // Low wheels alone are not enough: flaring also needs the aircraft near
                           // the aim, 20 metres short here against 301 in the next row.
                           s.alongMetres = -20.0f;
                       }),
                  G::flare},
        StageCase{"FinalLowFarShortDoesNotFlare",
                  with(G::final,
                       [](S& s) {
                           s.wheelsMetres = 1.0f;
                           s.alongMetres = -301.0f;
                       }),
                  G::final},
        StageCase{"FlareHeldUpByTheGroundRolls",
                  with(G::flare,
                       [](S& s) {
                           s.wheelsMetres = 0.4f;
                           // Rolling out needs both a low wheel height and a read climb of 0. Each
                           // of the next two rows drops one of them and stays in flare.
                           s.climbRead = 0.0f;
                       }),
                  G::rollout},
        StageCase{"FlareStillSinkingAsFlown", with(G::flare, [](S& s) { s.wheelsMetres = 0.4f; }),
                  G::flare},
        StageCase{"FlareHeldUpButHigh",
                  with(G::flare,
                       [](S& s) {
                           s.wheelsMetres = 0.6f;
                           s.climbRead = 0.0f;
                       }),
                  G::flare},
        StageCase{"RolloutSlowHalts", with(G::rollout, [](S& s) { s.speed = 1.9f; }), G::halt},
        StageCase{"RolloutAtTheStopHalts", with(G::rollout, [](S& s) { s.stopLeftMetres = 2.9f; }),
                  G::halt},
        StageCase{"RolloutRollsOn", onTheLine(G::rollout), G::rollout},
        StageCase{"HaltAtRest", with(G::halt, [](S& s) { s.speed = 0.4f; }), G::atRest},
        StageCase{"HaltStillMoving", with(G::halt, [](S& s) { s.speed = 0.6f; }), G::halt}),
    [](const auto& info) { return info.param.name; });

} // namespace
