#include "autopilot/landing_mode.h"

#include "autopilot/custody.h"
#include "autopilot/guided_landing.h"
#include "autopilot/phase_monitor.h"
#include "autopilot/standard_landing.h"

namespace autopilot {
namespace {

// The guided flight is of the runway custody holds, and under way.
bool guidedFlightAgrees(const GuidedFlight& flight) {
    if (flight.stage == GuidedStage::idle) {
        return false;
    }
    const airstrips::Airstrip& airstrip = *custody.airstrip();
    const Vector3 end = airstrip.getEndPoint();
    const Vector3 start = airstrip.getStartPoint();
    const guided::RunwayFrame runway = guided::runwayFrame(end.x, end.y, start.x, start.y);
    return flight.runway.thresholdX == runway.thresholdX &&
           flight.runway.thresholdY == runway.thresholdY && flight.runway.length == runway.length;
}

} // namespace

LandingState freshLandingState(LandingMode mode) {
    switch (mode) {
    case LandingMode::standard:
        return StandardLanding{};
    case LandingMode::guided:
        return GuidedFlight{};
    }
    return StandardLanding{};
}

void startModeLanding(Hash model) {
    if (!custody.holds()) {
        return;
    }
    switch (custody.mode()) {
    case LandingMode::standard:
        startStandardLanding(model);
        return;
    case LandingMode::guided:
        startGuidedLanding(model);
        return;
    }
}

void flyLandingFrame() {
    // With nothing held the phase monitor still runs: it reads the clock on
    // every frame, landing or not, as it always has.
    if (!custody.holds()) {
        runPhaseMonitor();
        return;
    }
    switch (custody.mode()) {
    case LandingMode::standard:
        runPhaseMonitor();
        return;
    case LandingMode::guided:
        // Every frame, past the monitor's gate.
        flyGuidedLanding();
        return;
    }
}

bool landingStateAgrees() {
    if (!custody.holds()) {
        return true;
    }
    switch (custody.mode()) {
    case LandingMode::standard:
        return custody.phase() != LandingPhase::Idle;
    case LandingMode::guided:
        return guidedFlightAgrees(*custody.state<GuidedFlight>());
    }
    return false;
}

} // namespace autopilot
