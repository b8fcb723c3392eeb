#include "autopilot/phase_monitor.h"

#include "airstrips/horizontal_distance.h"
#include "autopilot/altitude_correction.h"
#include "autopilot/custody.h"
#include "autopilot/fly_plane_mission.h"
#include "autopilot/landing_gear.h"
#include "autopilot/release_landing_vehicle.h"
#include "autopilot/yaw_rotation.h"
#include "base/log.h"
#include "game/natives.h"
#include "game/script_clock.h"

#include <cstdint>
#include <limits>

namespace autopilot {
namespace {

using airstrips::Airstrip;

constexpr std::uint64_t monitorIntervalMs = 10;
constexpr float fullySubmerged = 1.0f;
constexpr float approachTurnTolerance = 30.0f;
constexpr float finalApproachTurnTolerance = 5.0f;
constexpr int parkMode = 2;
constexpr float parkRadius = 0.0f;
constexpr float noTurn = 0.0f;
constexpr float noCaptureHeight = -std::numeric_limits<float>::infinity();

// What a phase gives the pilot on leaving: the flight leg toward the next
// phase's point, after turning toward it when `turnTolerance` is set and
// lowering the gear when asked; or, leaving the last phase, the park.
struct Leg {
    float turnTolerance;
    bool lowerGear;
    bool park;
    // flyPlaneMission's numbers, in its order.
    float angularDrag;
    float unk;
    float maxZ;
    float minZ;
};

// One row per phase that flies toward a point: the point and its capture
// radius (squared, as the distance test gives it), or a height over the point
// below which the aircraft counts as arrived too; how the aircraft is corrected
// while still outside; and the leg it is given on arriving.
struct PhaseRule {
    LandingPhase phase;
    Vector3 (*target)(Airstrip&);
    float captureRadiusSquared;
    float captureHeight;
    float heightTolerance;
    bool stabilise;
    const char* correctingMessage;
    LandingPhase next;
    const char* nextMessage;
    Leg leg;
};

Vector3 approachPoint(Airstrip& airstrip) { return airstrip.getApproachPoint(); }
Vector3 finalApproachPoint(Airstrip& airstrip) { return airstrip.getFinalApproachPoint(); }
Vector3 endPoint(Airstrip& airstrip) { return airstrip.getEndPoint(); }
Vector3 touchdownPoint(Airstrip& airstrip) { return airstrip.getTouchdownPoint(); }

// Kept as a table by hand: each row is a phase, laid out in the fields' order.
// clang-format off
constexpr PhaseRule phaseRules[] = {
    {LandingPhase::Approach, approachPoint, 160000.0f, noCaptureHeight,
     50.0f, false, "correcting approach",
     LandingPhase::FinalApproach, "final approach",
     {approachTurnTolerance, false, false, 50.0f, 25.0f, 5.0f, 2.0f}},
    {LandingPhase::FinalApproach, finalApproachPoint, 40000.0f, noCaptureHeight,
     10.0f, false, "correcting final approach",
     LandingPhase::Landing, "landing",
     {finalApproachTurnTolerance, true, false, 20.0f, 10.0f, 2.0f, 0.0f}},
    {LandingPhase::Landing, endPoint, 40000.0f, noCaptureHeight,
     2.5f, true, "correcting landing",
     LandingPhase::TouchDown, "touch down",
     {noTurn, false, false, 20.0f, 10.0f, 0.0f, -2.0f}},
    // Lower than 5 m over the touchdown point the aircraft is parked wherever it is.
    {LandingPhase::TouchDown, touchdownPoint, 40000.0f, 5.0f,
     1.0f, true, "correcting touch down",
     LandingPhase::Taxi, "taxi",
     {noTurn, false, true, 0.0f, 0.0f, 0.0f, 0.0f}},
};
// clang-format on

const PhaseRule* ruleFor(LandingPhase phase) {
    for (const PhaseRule& rule : phaseRules) {
        if (rule.phase == phase) {
            return &rule;
        }
    }
    return nullptr;
}

void turnToward(Vehicle aircraft, const Vector3& point, const Vector3& position, float tolerance) {
    const float heading = natives::GET_ENTITY_HEADING(aircraft);
    const float bearing =
        natives::GET_HEADING_FROM_VECTOR_2D(point.x - position.x, point.y - position.y);
    rotateYawStepwise(aircraft, bearing - heading, tolerance);
}

void park(Ped pilot, Vehicle aircraft, Airstrip& airstrip, float landingHeading) {
    const Vector3 start = airstrip.getStartPoint();
    natives::TASK_VEHICLE_PARK(pilot, aircraft, start.x, start.y, start.z, landingHeading, parkMode,
                               parkRadius, natives::TRUE);
    natives::SET_PED_KEEP_TASK(pilot, natives::TRUE);
}

void giveLeg(const PhaseRule& rule, const Vector3& position, float landingHeading) {
    const Vehicle aircraft = custody.vehicle();
    const Ped pilot = custody.pilot();
    Airstrip& airstrip = *custody.airstrip();
    const Leg& leg = rule.leg;
    if (leg.park) {
        park(pilot, aircraft, airstrip, landingHeading);
        return;
    }
    const Vector3 target = ruleFor(rule.next)->target(airstrip);
    if (leg.turnTolerance != noTurn) {
        turnToward(aircraft, target, position, leg.turnTolerance);
    }
    if (leg.lowerGear) {
        lowerLandingGear(aircraft);
    }
    flyPlaneMission(pilot, aircraft, target, leg.angularDrag, leg.unk, landingHeading, leg.maxZ,
                    leg.minZ);
}

} // namespace

void runPhaseMonitor() {
    const std::uint64_t now = game::now();
    if (!custody.holds()) {
        return;
    }
    if (custody.lastMonitorTick() + monitorIntervalMs >= now) {
        return;
    }
    // Stamped on every run past the gate, so the monitor runs at most once per
    // 10 ms at any frame rate.
    custody.stampMonitorRun(now);
    const Vehicle aircraft = custody.vehicle();
    if (natives::DOES_ENTITY_EXIST(aircraft) != natives::TRUE) {
        custody.release();
        return;
    }
    // A parked aircraft is left alone until it disappears or another landing starts.
    if (custody.phase() == LandingPhase::Taxi) {
        return;
    }
    if (natives::GET_ENTITY_SUBMERGED_LEVEL(aircraft) == fullySubmerged) {
        releaseLandingVehicle();
        return;
    }
    Airstrip& airstrip = *custody.airstrip();
    const float landingHeading = airstrip.getLandingHeading();
    const float referenceHeight = airstrip.getStartPoint().z;
    const Vector3 position = natives::GET_ENTITY_COORDS(aircraft, natives::FALSE);

    const PhaseRule* rule = ruleFor(custody.phase());
    if (rule == nullptr) {
        return;
    }
    const Vector3 target = rule->target(airstrip);
    const bool inside =
        airstrips::horizontalDistanceSquared(target, position) < rule->captureRadiusSquared ||
        position.z - target.z < rule->captureHeight;
    if (inside) {
        giveLeg(*rule, position, landingHeading);
        custody.advance(rule->next);
        logRecord(rule->nextMessage);
    } else {
        correctAltitude(aircraft, referenceHeight, position.z, rule->heightTolerance,
                        rule->stabilise);
        logRecord(rule->correctingMessage);
    }
}

} // namespace autopilot
