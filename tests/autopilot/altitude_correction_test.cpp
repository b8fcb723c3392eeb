/*
 * Drives correctAltitude on the script fibre against the autopilot fixture's scripted aircraft and
 * checks the natives and log lines it produces. A height above the reference by more than the
 * tolerance draws one centre-of-mass force with a downward z component. A stabilise request sets
 * one rotation that levels pitch and roll and keeps the heading the game reports.
 */
#include "autopilot/altitude_correction.h"
#include "autopilot/custody.h"
#include "tests/autopilot/autopilot_fixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using autopilot::correctAltitude;
using autopilot::custody;

namespace {

using autopilot_testing::aircraftHandle;
using autopilot_testing::AutopilotTest;
using autopilot_testing::floatSlot;

constexpr float referenceHeight = 14.25f;

// pushBits is the raw slot expected for the force's z argument, and is empty when no force may be
// applied. log lists the expected lines in order.
struct CorrectionCase {
    const char* name;
    float tolerance;
    float excess;
    bool stabilise;
    std::optional<std::uint64_t> pushBits;
    std::vector<std::string> log;
};

void PrintTo(const CorrectionCase& row, std::ostream* out) { *out << row.name; }

class CorrectAltitude : public AutopilotTest,
                        public ::testing::WithParamInterface<CorrectionCase> {};

TEST_P(CorrectAltitude, PushesDownAboveTheToleranceAndLevelsWhenAsked) {
    const CorrectionCase& row = GetParam();
    // A distinctive heading, so the rotation can be seen to copy what the game reports.
    aircraft.heading = 123.5f;
    runToEnd([&] {
        correctAltitude(aircraftHandle, referenceHeight, referenceHeight + row.excess,
                        row.tolerance, row.stabilise);
    });
    EXPECT_EQ(logLines(), row.log);

    const auto forces = callsTo(natives::APPLY_FORCE_TO_ENTITY_CENTER_OF_MASS.hash);
    ASSERT_EQ(forces.size(), row.pushBits ? 1u : 0u);
    if (row.pushBits) {
        const std::uint64_t zero = floatSlot(0.0f);
        // Slots are raw 64-bit words: the handle, 1, zero x and y, the row's z, then the fixed
        // trailing arguments.
        EXPECT_EQ(forces[0].slots, (std::vector<std::uint64_t>{aircraftHandle, 1, zero, zero,
                                                               *row.pushBits, 0, 1, 1, 0}));
    }

    const auto rotations = callsTo(natives::SET_ENTITY_ROTATION.hash);
    ASSERT_EQ(rotations.size(), row.stabilise ? 1u : 0u);
    if (row.stabilise) {
        // Pitch and roll levelled, heading kept.
        EXPECT_EQ(rotations[0].handleArg(0), aircraftHandle);
        EXPECT_EQ(rotations[0].floatArg(1), 0.0f);
        EXPECT_EQ(rotations[0].floatArg(2), 0.0f);
        EXPECT_EQ(rotations[0].floatArg(3), 123.5f);
        EXPECT_EQ(rotations[0].intArg(4), 0);
        EXPECT_EQ(rotations[0].intArg(5), 1);
        EXPECT_EQ(callsTo(natives::GET_ENTITY_HEADING.hash).at(0).handleArg(0), aircraftHandle);
    }
}

// The log lines are compared character for character, so these strings must match the written text
// exactly.
const std::string force = "apply force altuitude correction";
const std::string levelled = "stabilizing rotation";

// Both -0.5 rows fit the excess over the tolerance divided by the tolerance, negated: (75 - 50) /
// 50 and (1.5 - 1) / 1. An excess of exactly the tolerance pushes nothing, and four times the
// tolerance is held at a capped value given as raw bits.
INSTANTIATE_TEST_SUITE_P(
    Excesses, CorrectAltitude,
    ::testing::Values(
        CorrectionCase{"ExactlyTheTolerance", 50.0f, 50.0f, false, std::nullopt, {}},
        CorrectionCase{"HalfAgainTheTolerance", 50.0f, 75.0f, false, floatSlot(-0.5f), {force}},
        CorrectionCase{"FourTimesTheToleranceIsCapped", 50.0f, 200.0f, false, 0xBF866666u, {force}},
        CorrectionCase{"BelowTheToleranceLevelledOnly", 2.5f, 1.0f, true, std::nullopt, {levelled}},
        CorrectionCase{
            "PushedThenLevelled", 1.0f, 1.5f, true, floatSlot(-0.5f), {force, levelled}}),
    [](const auto& info) { return info.param.name; });

} // namespace
