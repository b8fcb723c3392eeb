/*
 * Tests Custody on its own, without the plugin fixture. Each row runs begin, advance and release
 * calls on a fresh custody, then checks that it holds a vehicle, pilot, airstrip, phase and mode
 * together, or none of them. A default begin starts at Approach, while a zero handle or a
 * std::monostate landing leaves the custody empty. advance changes nothing when the custody is
 * empty, when asked for Idle, or for a guided flight, and the monitor tick lives outside the held
 * landing.
 */
#include "autopilot/custody.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

using autopilot::Custody;
using autopilot::GuidedFlight;
using autopilot::LandingMode;
using autopilot::LandingPhase;

// Non-zero handles, so a held custody can be told apart from the zeros an empty one reports.
constexpr Vehicle aircraft = 0x11;
constexpr Ped pilot = 0x22;

// Compared by address below, so a held custody must point at this very object.
airstrips::Airstrip runway{4, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 100.0f};

// What each step does to a custody, and what it holds afterwards.
struct CustodyStep {
    const char* name;
    void (*steps)(Custody&);
    bool holds;
    LandingPhase phase;
    bool guided = false; // holds a guided flight's state, not the default landing's
};

void PrintTo(const CustodyStep& row, std::ostream* out) { *out << row.name; }

class CustodyOperations : public ::testing::TestWithParam<CustodyStep> {};

TEST_P(CustodyOperations, HoldAllOrNone) {
    const CustodyStep& row = GetParam();
    Custody custody;
    row.steps(custody);
    EXPECT_EQ(custody.holds(), row.holds);
    EXPECT_EQ(custody.phase(), row.phase);
    // Only a guided begin leaves a GuidedFlight state to fetch, and the other rows expect null.
    EXPECT_EQ(custody.state<GuidedFlight>() != nullptr, row.guided);
    if (row.holds) {
        // Mode is checked only while something is held.
        EXPECT_EQ(custody.mode(), row.guided ? LandingMode::guided : LandingMode::standard);
    }
    EXPECT_EQ(custody.vehicle(), row.holds ? aircraft : 0);
    EXPECT_EQ(custody.pilot(), row.holds ? pilot : 0);
    EXPECT_EQ(custody.airstrip(), row.holds ? &runway : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, CustodyOperations,
    ::testing::Values(CustodyStep{"Fresh", [](Custody&) {}, false, LandingPhase::Idle},
                      CustodyStep{"Begun", [](Custody& c) { c.begin(aircraft, pilot, runway); },
                                  true, LandingPhase::Approach},
                      CustodyStep{"Advanced",
                                  [](Custody& c) {
                                      c.begin(aircraft, pilot, runway);
                                      c.advance(LandingPhase::TouchDown);
                                  },
                                  true, LandingPhase::TouchDown},
                      CustodyStep{"AdvancedToIdleStaysHeld",
                                  [](Custody& c) {
                                      c.begin(aircraft, pilot, runway);
                                      // Advancing to Idle keeps Approach, so Idle is not reached
                                      // by advancing.
                                      c.advance(LandingPhase::Idle);
                                  },
                                  true, LandingPhase::Approach},
                      CustodyStep{"AdvancedWhileIdle",
                                  [](Custody& c) { c.advance(LandingPhase::Landing); }, false,
                                  LandingPhase::Idle},
                      CustodyStep{"Released",
                                  [](Custody& c) {
                                      c.begin(aircraft, pilot, runway);
                                      c.advance(LandingPhase::Taxi);
                                      c.release();
                                  },
                                  false, LandingPhase::Idle},
                      CustodyStep{"BegunWithoutAnAircraftDropsTheOldOne",
                                  [](Custody& c) {
                                      c.begin(aircraft, pilot, runway);
                                      // A zero vehicle does not keep the earlier hold: the whole
                                      // custody is emptied.
                                      c.begin(0, pilot, runway);
                                  },
                                  false, LandingPhase::Idle},
                      CustodyStep{"BegunWithoutAPilot",
                                  [](Custody& c) { c.begin(aircraft, 0, runway); }, false,
                                  LandingPhase::Idle},
                      CustodyStep{"BegunGuidedHasNoPhaseToAdvance",
                                  [](Custody& c) {
                                      c.begin(aircraft, pilot, runway, GuidedFlight{});
                                      // A guided flight stays at Idle, and advance leaves it
                                      // there.
                                      c.advance(LandingPhase::Taxi);
                                  },
                                  true, LandingPhase::Idle, true},
                      CustodyStep{"BegunWithoutALandingHoldsNothing",
                                  [](Custody& c) {
                                      c.begin(aircraft, pilot, runway);
                                      // std::monostate as the landing empties the custody even
                                      // though both handles are valid.
                                      c.begin(aircraft, pilot, runway, std::monostate{});
                                  },
                                  false, LandingPhase::Idle},
                      CustodyStep{"ADefaultLandingAfterAGuidedOneDropsItsState",
                                  [](Custody& c) {
                                      c.begin(aircraft, pilot, runway, GuidedFlight{});
                                      // A default begin replaces the guided state and switches the
                                      // mode back to standard.
                                      c.begin(aircraft, pilot, runway);
                                  },
                                  true, LandingPhase::Approach},
                      CustodyStep{"ReleasedGuided",
                                  [](Custody& c) {
                                      c.begin(aircraft, pilot, runway, GuidedFlight{});
                                      c.release();
                                  },
                                  false, LandingPhase::Idle}),
    [](const auto& info) { return info.param.name; });

// The stamp set while holding must still read back after release, so the monitor gate is not reset
// along with the landing.
TEST(CustodyMonitorGate, OutlivesACustody) {
    Custody custody;
    custody.begin(aircraft, pilot, runway);
    custody.stampMonitorRun(1234);
    custody.release();
    EXPECT_EQ(custody.lastMonitorTick(), 1234u);
}

} // namespace
