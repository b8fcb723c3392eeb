// Planes: flown by the pilot's task toward a point with a limited turn rate,
// climb and descent rate; on the ground they take off, roll out and taxi.

#include "host/world/motion.h"

#include <algorithm>
#include <cmath>

namespace world {
namespace {

constexpr double gravity = 9.81;
constexpr double maxBankDegrees = 60.0;
constexpr double maxTurnRate = 30.0;     // degrees a second
constexpr double acceleration = 2.0;     // m/s²
constexpr double deceleration = 3.0;     // m/s²
constexpr double heightGain = 0.4;       // wanted vertical speed per metre of height error
constexpr double verticalResponse = 1.0; // seconds for the vertical speed to follow
constexpr double cruiseClearance = 50.0; // metres above the ground a drive leg keeps at least
constexpr double glideSlope = 0.12;      // metres of height per metre on a landing leg
constexpr double lineLookahead = 250.0;  // metres ahead on a leg's line the plane aims at
constexpr double settleBelow = 2.0;      // a landing aims this far under the runway to touch it
constexpr double takeOffHeight = 20.0;   // a target this far above the ground means take-off
constexpr double liftOffClimb = 2.0;     // m/s

struct Performance {
    double cruise;
    double approach; // on the legs of a landing
    double landing;  // settling onto the runway
    double liftOff;
    double climb;
    double descent;
};

Performance performanceOf(const Model& model) {
    const double cruise = model.cruise;
    return {cruise, 0.7 * cruise, 0.6 * cruise, 0.55 * cruise, 0.16 * cruise, 0.2 * cruise};
}

const GroundHandling taxiing{10.0, 2.0, 3.0, 15.0, 12.0, 3.0};

double turnRate(double speed) {
    const double rate = gravity * std::tan(maxBankDegrees / degreesPerRadian) /
                        std::max(speed, 1.0) * degreesPerRadian;
    return std::min(maxTurnRate, rate);
}

// On a leg that arrives with a heading, the plane first joins the line through
// the target along that heading, aiming a little ahead of itself on it.
Vec3 aimAlongLine(const Vec3& position, const Vec3& target, double heading) {
    const Vec3 along = forward(heading);
    const double before = (position.x - target.x) * along.x + (position.y - target.y) * along.y;
    if (before > -lineLookahead) {
        return target;
    }
    const double onLine = before + lineLookahead;
    return {target.x + along.x * onLine, target.y + along.y * onLine, target.z};
}

struct FlightGoal {
    Vec3 aim;
    double height;
    double speed;
};

FlightGoal goalFor(const Entity& plane, const Task& task, const Terrain& terrain,
                   const Performance& performance) {
    const Vec3& here = plane.position;
    const double clearance = terrain.groundHeight(here.x, here.y) + cruiseClearance;
    if (const auto* drive = std::get_if<DriveTask>(&task)) {
        return {drive->target, std::max(drive->target.z, clearance),
                std::min(drive->speed, performance.cruise)};
    }
    if (const auto* heli = std::get_if<HeliMissionTask>(&task)) {
        return {heli->target, std::max(heli->target.z, clearance),
                std::min(heli->speed, performance.cruise)};
    }
    if (const auto* mission = std::get_if<PlaneMissionTask>(&task)) {
        const Vec3& target = mission->target;
        const double glide =
            target.z + mission->maxZ + glideSlope * horizontalDistance(here, target);
        // Landing legs only come down: a plane under the glide holds its height.
        const double height = std::max(target.z + mission->minZ, std::min(here.z, glide));
        return {aimAlongLine(here, target, mission->targetHeading), height, performance.approach};
    }
    if (const auto* park = std::get_if<ParkTask>(&task)) {
        return {aimAlongLine(here, park->target, park->heading), park->target.z - settleBelow,
                performance.landing};
    }
    const Vec3 ahead = forward(plane.heading);
    return {{here.x + ahead.x * 1000.0, here.y + ahead.y * 1000.0, here.z}, here.z, plane.speed};
}

void fly(Entity& plane, const Task& task, const Terrain& terrain, const Performance& performance,
         double seconds) {
    const FlightGoal goal = goalFor(plane, task, terrain, performance);
    const double turn = turnToward(plane.heading, headingTo(plane.position, goal.aim),
                                   turnRate(plane.speed) * seconds);
    const double turnRadiansPerSecond = turn / seconds / degreesPerRadian;
    plane.roll = -std::atan(plane.speed * turnRadiansPerSecond / gravity) * degreesPerRadian;
    plane.speed = approach(plane.speed, goal.speed, acceleration * seconds, deceleration * seconds);
    const double wantedClimb = std::clamp(heightGain * (goal.height - plane.position.z),
                                          -performance.descent, performance.climb);
    plane.verticalSpeed +=
        (wantedClimb - plane.verticalSpeed) * std::min(1.0, seconds / verticalResponse);
    plane.pitch = std::atan2(plane.verticalSpeed, std::max(plane.speed, 1.0)) * degreesPerRadian;

    const Vec3 ahead = forward(plane.heading);
    plane.position.x += ahead.x * plane.speed * seconds;
    plane.position.y += ahead.y * plane.speed * seconds;
    plane.position.z += plane.verticalSpeed * seconds;

    const double ground = terrain.groundHeight(plane.position.x, plane.position.y);
    // Cruising well clear of the ground, the pilot tucks the gear away.
    if (std::holds_alternative<DriveTask>(task) && plane.position.z > ground + cruiseClearance) {
        plane.gear.raise();
    }
    double level = 0.0;
    if (terrain.waterLevel(plane.position.x, plane.position.y, level) &&
        plane.position.z <= level) {
        plane.airborne = false; // ditched: the water takes it from here
        return;
    }
    if (plane.position.z > ground) {
        return;
    }
    plane.position.z = ground;
    plane.verticalSpeed = 0.0;
    plane.pitch = 0.0;
    plane.roll = 0.0;
    plane.airborne = false;
    if (!plane.gear.isDown()) {
        plane.wrecked = true; // on its belly
        plane.speed = 0.0;
    }
}

// Where a task sends a plane that is on the ground, and whether it has to fly there.
const Vec3* groundTarget(const Task& task, const Vec3& position, const Terrain& terrain,
                         bool& takeOff) {
    const Vec3* target = nullptr;
    double arrivalHeight = 0.0;
    if (const auto* drive = std::get_if<DriveTask>(&task)) {
        target = &drive->target;
        arrivalHeight = drive->target.z;
    } else if (const auto* mission = std::get_if<PlaneMissionTask>(&task)) {
        target = &mission->target;
        arrivalHeight = mission->target.z + mission->maxZ;
    } else if (const auto* heli = std::get_if<HeliMissionTask>(&task)) {
        target = &heli->target;
        arrivalHeight = heli->target.z;
    } else if (const auto* park = std::get_if<ParkTask>(&task)) {
        target = &park->target;
        arrivalHeight = park->target.z;
    }
    takeOff = target != nullptr &&
              arrivalHeight > terrain.groundHeight(position.x, position.y) + takeOffHeight;
    return target;
}

void rollOnGround(Entity& plane, const Task& task, const Terrain& terrain,
                  const Performance& performance, double seconds) {
    if (plane.wrecked) {
        plane.speed = 0.0;
        return;
    }
    bool takeOff = false;
    const Vec3* target = groundTarget(task, plane.position, terrain, takeOff);
    if (!takeOff) {
        driveOnGround(plane, target, taxiing, terrain, seconds);
        return;
    }
    GroundHandling takeOffRun = taxiing;
    takeOffRun.maxSpeed = performance.liftOff;
    takeOffRun.acceleration = 4.0;
    takeOffRun.stopDistance = 0.0;
    driveOnGround(plane, target, takeOffRun, terrain, seconds);
    if (plane.speed >= performance.liftOff - 0.01) {
        plane.airborne = true;
        plane.verticalSpeed = liftOffClimb;
    }
}

} // namespace

void movePlane(Entity& plane, const Task& task, const Terrain& terrain, double seconds) {
    const Performance performance = performanceOf(*plane.vehicleModel);
    plane.gear.advance(seconds);
    if (plane.airborne) {
        fly(plane, task, terrain, performance, seconds);
    } else {
        rollOnGround(plane, task, terrain, performance, seconds);
    }
}

} // namespace world
