// Helicopters: lift off, fly to the mission point clear of the ground, and set
// down within the mission's radius facing its heading when the mission lands.
// Every rate here is a guess named in assumptions.h.

#include "host/world/assumptions.h"
#include "host/world/motion.h"

#include <algorithm>
#include <cmath>

namespace world {
namespace {

// What the helicopter is steering for this frame, gathered from its task; with no destination it
// only climbs or sinks toward height.
struct HeliGoal {
    const Vec3* destination = nullptr;
    double speed = 0.0;
    double arrivalRadius = 0.0;
    double slowDistance = 0.0;
    bool setDown = false;
    double height = 0.0;
    // Negative means no heading is asked for, so the helicopter keeps its own.
    double finalHeading = -1.0;
};

HeliGoal helicopterGoalFor(const Entity& helicopter, const Task& task, const Assumptions& assumed) {
    const double cruise = helicopter.vehicleModel->cruise;
    HeliGoal goal;
    goal.arrivalRadius = assumed.heliHoverArrival;
    // Without a usable task the goal is its present height, so it holds altitude where it is.
    goal.height = helicopter.position.z;
    if (const auto* mission = std::get_if<HeliMissionTask>(&task)) {
        goal.destination = &mission->target;
        goal.speed = std::min(mission->speed, cruise);
        // A mission radius of zero or less falls back to heliHoverArrival.
        goal.arrivalRadius = mission->radius > 0.0 ? mission->radius : assumed.heliHoverArrival;
        goal.slowDistance = mission->slowDistance;
        goal.setDown = mission->landsAtTheEnd();
        // The mission's height, raised if needed to keep minHeight above the target.
        goal.height = std::max<double>(mission->height, mission->target.z + mission->minHeight);
        goal.finalHeading = mission->heading;
    } else if (const auto* drive = std::get_if<DriveTask>(&task)) {
        goal.destination = &drive->target;
        goal.speed = std::min(drive->speed, cruise);
        // A drive task flies at the target's own height.
        goal.height = drive->target.z;
    }
    return goal;
}

} // namespace

void moveHelicopter(Entity& helicopter, const Task& task, const Terrain& terrain,
                    const Assumptions& assumed, double seconds) {
    const HeliGoal goal = helicopterGoalFor(helicopter, task, assumed);
    Vec3& here = helicopter.position;
    const double ground = terrain.groundHeight(here.x, here.y);
    const double resting = ground + helicopter.originHeight();
    double wantedSpeed = 0.0;
    double wantedClimb = 0.0;
    // The mission heading is wanted even before arrival, but while travelling it is replaced by
    // the bearing to the destination.
    double wantedHeading = goal.finalHeading >= 0.0 ? goal.finalHeading : helicopter.heading;
    if (goal.destination != nullptr) {
        const double distance = horizontalDistance(here, *goal.destination);
        const bool arrived = distance < goal.arrivalRadius;
        // In transit the pilot keeps clear of the ground under it.
        double height = std::max(goal.height, resting + assumed.heliLiftOffHeight);
        if (!arrived) {
            // Only a helicopter still short of its destination is put in the air here.
            helicopter.airborne = true;
            // En route it keeps at least heliClearance above the ground under it.
            height = std::max(height, resting + assumed.heliClearance);
            wantedHeading = headingTo(here, *goal.destination);
            // Brake in time to come to rest inside the radius, or from the
            // slow-down distance when the task gives one.
            const double braking = std::sqrt(2.0 * assumed.heliAcceleration *
                                             std::max(0.0, distance - goal.arrivalRadius / 2.0));
            double limit = std::min(goal.speed, braking);
            if (goal.slowDistance > 0.0 && distance < goal.slowDistance) {
                // Inside the slow-down distance speed falls in proportion: halfway in, half the
                // goal speed.
                limit = std::min(limit, goal.speed * distance / goal.slowDistance);
            }
            // It stays put until it is higher than the lift-off height above its resting point.
            wantedSpeed = here.z > resting + assumed.heliLiftOffHeight ? limit : 0.0;
        }
        // It sinks at the fixed heliDescentRate only once arrived, landing, and below 1 m/s; it
        // stops when it meets the ground below.
        const bool settling = arrived && goal.setDown && helicopter.speed < 1.0;
        // Otherwise climb is proportional to the height error: with a gain of 0.5, 20 m low asks
        // for 10 m/s, capped at heliClimbRate.
        wantedClimb = settling ? -assumed.heliDescentRate
                               : std::clamp(assumed.heliHeightGain * (height - here.z),
                                            -assumed.heliDescentRate, assumed.heliClimbRate);
    }
    // A grounded helicopter with no task, or one already at its destination, stays where it is.
    if (!helicopter.airborne) {
        helicopter.speed = 0.0;
        helicopter.verticalSpeed = 0.0;
        helicopter.slip = {};
        return;
    }
    helicopter.speed = approach(helicopter.speed, wantedSpeed, assumed.heliAcceleration * seconds,
                                assumed.heliAcceleration * seconds);
    // The turn is held to heliTurnRate, so a wide change of bearing takes several frames.
    turnToward(helicopter.heading, wantedHeading, assumed.heliTurnRate * seconds);
    helicopter.verticalSpeed = wantedClimb;
    const Vec3 ahead = forward(helicopter.heading);
    here.x += ahead.x * helicopter.speed * seconds;
    here.y += ahead.y * helicopter.speed * seconds;
    here.z += helicopter.verticalSpeed * seconds;
    slide(helicopter, assumed.slipDecay, seconds);
    // The nose goes down by a quarter of the speed, 20 m/s giving −4, and any leftover rotation
    // offset dies away meanwhile.
    holdAttitude(helicopter, -helicopter.speed / 4.0, 0.0, assumed.attitudeRecovery,
                 seconds); // nose down when moving
    // The ground is read again at the new position so that a descent lands on the ground it has
    // reached.
    const double restingBelow = terrain.groundHeight(here.x, here.y) + helicopter.originHeight();
    if (here.z <= restingBelow) {
        here.z = restingBelow;
        helicopter.verticalSpeed = 0.0;
        helicopter.speed = 0.0;
        helicopter.slip = {};
        levelOnGround(helicopter);
        // It lifts off again only on a later frame in which it has not yet arrived.
        helicopter.airborne = false;
    }
}

} // namespace world
