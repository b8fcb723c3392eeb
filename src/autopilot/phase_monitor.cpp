#include "autopilot/phase_monitor.h"

#include "airstrips/horizontal_distance.h"
#include "autopilot/altitude_correction.h"
#include "autopilot/autopilot_state.h"
#include "autopilot/fly_plane_mission.h"
#include "autopilot/landing_gear.h"
#include "autopilot/release_landing_vehicle.h"
#include "autopilot/yaw_rotation.h"
#include "game/natives.h"
#include "game/script_clock.h"
#include "runtime/log.h"

#include <cstdint>

namespace {

constexpr std::uint64_t monitorIntervalMs = 10;
constexpr float fullySubmerged = 1.0f;
constexpr float approachTurnTolerance = 30.0f;
constexpr float finalApproachTurnTolerance = 5.0f;
// Lower than this over the touchdown point the aircraft is parked wherever it is.
constexpr float touchdownCorrectionHeight = 5.0f;
constexpr int parkMode = 2;
constexpr float parkRadius = 0.0f;

// One row per phase that flies toward a point: the point, its capture radius
// (squared, as the distance test gives it), and how the aircraft is corrected
// while still outside it.
struct PhaseRule {
    LandingPhase phase;
    Vector3 (*target)(Airstrip&);
    float captureRadiusSquared;
    float heightTolerance;
    bool stabilise;
    const char* correctingMessage;
    LandingPhase next;
    const char* nextMessage;
};

constexpr PhaseRule phaseRules[] = {
    {LandingPhase::Approach, [](Airstrip& airstrip) { return airstrip.getApproachPoint(); },
     160000.0f, 50.0f, false, "correcting approach", LandingPhase::FinalApproach, "final approach"},
    {LandingPhase::FinalApproach,
     [](Airstrip& airstrip) { return airstrip.getFinalApproachPoint(); }, 40000.0f, 10.0f, false,
     "correcting final approach", LandingPhase::Landing, "landing"},
    {LandingPhase::Landing, [](Airstrip& airstrip) { return airstrip.getEndPoint(); }, 40000.0f,
     2.5f, true, "correcting landing", LandingPhase::TouchDown, "touch down"},
    {LandingPhase::TouchDown, [](Airstrip& airstrip) { return airstrip.getTouchdownPoint(); },
     40000.0f, 1.0f, true, "correcting touch down", LandingPhase::Taxi, "taxi"},
};

const PhaseRule* ruleFor(LandingPhase phase) {
    for (const PhaseRule& rule : phaseRules) {
        if (rule.phase == phase) {
            return &rule;
        }
    }
    return nullptr;
}

void turnToward(const Vector3& point, const Vector3& position, float tolerance) {
    const float heading = natives::GET_ENTITY_HEADING(landingVehicle);
    const float bearing =
        natives::GET_HEADING_FROM_VECTOR_2D(point.x - position.x, point.y - position.y);
    rotateYawStepwise(bearing - heading, tolerance);
}

void park(float landingHeading) {
    const Vector3 start = targetAirstrip->getStartPoint();
    natives::TASK_VEHICLE_PARK(landingPilot, landingVehicle, start.x, start.y, start.z,
                               landingHeading, parkMode, parkRadius, natives::TRUE);
    natives::SET_PED_KEEP_TASK(landingPilot, natives::TRUE);
}

// Gives the pilot the leg that follows `phase`.
void advance(LandingPhase phase, const Vector3& position, float landingHeading) {
    Airstrip& airstrip = *targetAirstrip;
    switch (phase) {
    case LandingPhase::Approach:
        turnToward(airstrip.getFinalApproachPoint(), position, approachTurnTolerance);
        flyPlaneMission(airstrip.getFinalApproachPoint(), 50.0f, 25.0f, landingHeading, 5.0f, 2.0f);
        break;
    case LandingPhase::FinalApproach:
        turnToward(airstrip.getEndPoint(), position, finalApproachTurnTolerance);
        lowerLandingGear();
        flyPlaneMission(airstrip.getEndPoint(), 20.0f, 10.0f, landingHeading, 2.0f, 0.0f);
        break;
    case LandingPhase::Landing:
        flyPlaneMission(airstrip.getTouchdownPoint(), 20.0f, 10.0f, landingHeading, 0.0f, -2.0f);
        break;
    case LandingPhase::TouchDown:
        park(landingHeading);
        break;
    case LandingPhase::Idle:
    case LandingPhase::Taxi:
        break;
    }
}

} // namespace

void runPhaseMonitor() {
    const std::uint64_t now = game::now();
    if (landingVehicle == 0) {
        return;
    }
    if (lastMonitorTick + monitorIntervalMs >= now) {
        return;
    }
    // Stamped on every run past the gate, so the monitor runs at most once per
    // 10 ms at any frame rate.
    lastMonitorTick = now;
    if (natives::DOES_ENTITY_EXIST(landingVehicle) != natives::TRUE) {
        resetToIdle();
        return;
    }
    // A parked aircraft is left alone until it disappears or another landing starts.
    if (landingPhase == LandingPhase::Taxi || targetAirstrip == nullptr) {
        return;
    }
    if (natives::GET_ENTITY_SUBMERGED_LEVEL(landingVehicle) == fullySubmerged) {
        releaseLandingVehicle();
        resetToIdle();
        return;
    }
    const float landingHeading = targetAirstrip->getLandingHeading();
    const float referenceHeight = targetAirstrip->getStartPoint().z;
    const Vector3 position = natives::GET_ENTITY_COORDS(landingVehicle, natives::FALSE);

    const PhaseRule* rule = ruleFor(landingPhase);
    if (rule == nullptr) {
        return;
    }
    const Vector3 target = rule->target(*targetAirstrip);
    bool inside = horizontalDistanceSquared(target, position) < rule->captureRadiusSquared;
    if (rule->phase == LandingPhase::TouchDown &&
        position.z - target.z < touchdownCorrectionHeight) {
        inside = true;
    }
    if (inside) {
        advance(rule->phase, position, landingHeading);
        landingPhase = rule->next;
        logRecord(rule->nextMessage);
    } else {
        correctAltitude(referenceHeight, position.z, rule->heightTolerance, rule->stabilise);
        logRecord(rule->correctingMessage);
    }
}
