// Helicopters: lift off, fly to the mission point at a height above it, and
// set down within its landing radius facing the mission's heading.

#include "host/world/motion.h"

#include <algorithm>
#include <cmath>

namespace world {
namespace {

constexpr double transitHeight = 40.0; // metres above the destination
constexpr double clearance = 10.0;     // metres above the ground before moving off
constexpr double acceleration = 3.0;   // m/s², also braking
constexpr double turnRate = 45.0;      // degrees a second
constexpr double climbRate = 5.0;      // m/s
constexpr double descentRate = 3.0;    // m/s, also setting down
constexpr double heightGain = 0.5;     // wanted vertical speed per metre of height error
constexpr double hoverArrival = 10.0;  // metres: a drive target counts as reached

struct HeliGoal {
    const Vec3* destination = nullptr;
    double speed = 0.0;
    double arrivalRadius = hoverArrival;
    bool setDown = false;
    double height = 0.0;
    double finalHeading = 0.0;
};

HeliGoal goalFor(const Entity& helicopter, const Task& task, const Terrain& terrain) {
    const double cruise = helicopter.vehicleModel->cruise;
    const double ground = terrain.groundHeight(helicopter.position.x, helicopter.position.y);
    HeliGoal goal;
    goal.height = helicopter.position.z;
    goal.finalHeading = helicopter.heading;
    if (const auto* mission = std::get_if<HeliMissionTask>(&task)) {
        goal = {&mission->target,
                std::min(mission->speed, cruise),
                mission->landingRadius,
                true,
                mission->target.z + transitHeight,
                mission->heading};
    } else if (const auto* drive = std::get_if<DriveTask>(&task)) {
        goal = {&drive->target,  std::min(drive->speed, cruise),
                hoverArrival,    false,
                drive->target.z, helicopter.heading};
    } else if (const auto* park = std::get_if<ParkTask>(&task)) {
        goal = {&park->target, cruise, hoverArrival, true, park->target.z + transitHeight,
                park->heading};
    }
    goal.height = std::max(goal.height, ground + clearance);
    return goal;
}

} // namespace

void moveHelicopter(Entity& helicopter, const Task& task, const Terrain& terrain, double seconds) {
    const HeliGoal goal = goalFor(helicopter, task, terrain);
    Vec3& here = helicopter.position;
    const double ground = terrain.groundHeight(here.x, here.y);
    double wantedSpeed = 0.0;
    double wantedClimb = 0.0;
    double wantedHeading = goal.finalHeading;
    if (goal.destination != nullptr) {
        const double distance = horizontalDistance(here, *goal.destination);
        const bool arrived = distance < goal.arrivalRadius;
        if (!arrived) {
            helicopter.airborne = true;
            wantedHeading = headingTo(here, *goal.destination);
            // Brake in time to come to rest inside the landing radius.
            const double braking =
                std::sqrt(2.0 * acceleration * std::max(0.0, distance - goal.arrivalRadius / 2.0));
            wantedSpeed = here.z > ground + clearance ? std::min(goal.speed, braking) : 0.0;
        }
        const bool settling = arrived && goal.setDown && helicopter.speed < 1.0;
        wantedClimb =
            settling ? -descentRate
                     : std::clamp(heightGain * (goal.height - here.z), -descentRate, climbRate);
    }
    if (!helicopter.airborne) {
        helicopter.speed = 0.0;
        helicopter.verticalSpeed = 0.0;
        return;
    }
    helicopter.speed =
        approach(helicopter.speed, wantedSpeed, acceleration * seconds, acceleration * seconds);
    turnToward(helicopter.heading, wantedHeading, turnRate * seconds);
    helicopter.verticalSpeed = wantedClimb;
    const Vec3 ahead = forward(helicopter.heading);
    here.x += ahead.x * helicopter.speed * seconds;
    here.y += ahead.y * helicopter.speed * seconds;
    here.z += helicopter.verticalSpeed * seconds;
    helicopter.pitch = -helicopter.speed / 4.0; // nose down when moving
    const double groundBelow = terrain.groundHeight(here.x, here.y);
    if (here.z <= groundBelow) {
        here.z = groundBelow;
        helicopter.verticalSpeed = 0.0;
        helicopter.speed = 0.0;
        helicopter.pitch = 0.0;
        helicopter.airborne = false;
    }
}

} // namespace world
