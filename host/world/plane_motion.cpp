// Planes: flown by the pilot's task toward a point with a limited turn rate,
// climb and descent rate; on the ground they take off, roll out and taxi.
// Every rate here is a guess named in assumptions.h.

#include "host/world/assumptions.h"
#include "host/world/motion.h"
#include "host/world/touchdown.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace world {
namespace {

struct Performance {
    double cruise;
    double slowest;
    double climb;
    double descent;
};

Performance performanceOf(const Model& model, const Assumptions& assumed) {
    const double cruise = model.cruise;
    return {cruise, assumed.planeMinimumSpeedShare * cruise, assumed.planeClimbShare * cruise,
            assumed.planeDescentShare * cruise};
}

GroundHandling taxiing(const Assumptions& assumed) {
    return {assumed.taxiSpeed,      assumed.taxiAcceleration, assumed.taxiBraking,
            assumed.taxiTurnRadius, assumed.taxiPivotRate,    assumed.taxiArrival};
}

double turnRate(double speed, const Assumptions& assumed) {
    const double rate = gravity * std::tan(assumed.planeMaxBankDegrees / degreesPerRadian) /
                        std::max(speed, 1.0) * degreesPerRadian;
    return std::min(assumed.planeMaxTurnRate, rate);
}

// On a leg that arrives with a heading, the plane first joins the line through
// the target along that heading, aiming a little ahead of itself on it.
Vec3 aimAlongLine(const Vec3& position, const Vec3& target, double heading,
                  const Assumptions& assumed) {
    if (heading < 0.0) {
        return target;
    }
    const Vec3 along = forward(heading);
    const double before = (position.x - target.x) * along.x + (position.y - target.y) * along.y;
    if (before > -assumed.planeLineLookahead) {
        return target;
    }
    const double onLine = before + assumed.planeLineLookahead;
    return {target.x + along.x * onLine, target.y + along.y * onLine, target.z};
}

// The height a mission's pilot holds: the flight height above sea level, never
// less than the minimum above the terrain, never over the ceiling; or, in the
// other reading, the target's own height.
double missionHeight(const PlaneMissionTask& mission, double ground, const Assumptions& assumed) {
    if (assumed.planeMissionHeight == PlaneMissionHeight::holdTargetHeight) {
        return mission.target.z;
    }
    const double wanted = std::max(static_cast<double>(mission.flightHeight),
                                   ground + static_cast<double>(mission.minHeightAboveTerrain));
    return std::min(assumed.pilotCeiling, wanted);
}

// A GOTO mission the pilot still flies: not over, and a mission the world knows.
PlaneMissionTask* activeGoto(Task& task, const Vec3& position) {
    auto* mission = std::get_if<PlaneMissionTask>(&task);
    if (mission == nullptr || mission->mission != planeMissionGoto || mission->reached) {
        return nullptr;
    }
    if (horizontalDistance(position, mission->target) < mission->reachedDistance) {
        mission->reached = true;
        return nullptr;
    }
    return mission;
}

struct FlightGoal {
    Vec3 aim;
    double height;
    double speed;
};

FlightGoal planeGoalFor(const Entity& plane, Task& task, const Terrain& terrain,
                        const Performance& performance, const Assumptions& assumed) {
    const Vec3& here = plane.position;
    const double ground = terrain.groundHeight(here.x, here.y);
    const auto within = [&performance](double speed) {
        return std::clamp(speed, performance.slowest, performance.cruise);
    };
    if (const auto* drive = std::get_if<DriveTask>(&task)) {
        return {drive->target, std::max(drive->target.z, ground + assumed.planeDriveClearance),
                within(drive->speed)};
    }
    if (const auto* heli = std::get_if<HeliMissionTask>(&task)) {
        return {heli->target, std::max(heli->target.z, ground + assumed.planeDriveClearance),
                within(heli->speed)};
    }
    if (const PlaneMissionTask* mission = activeGoto(task, here)) {
        return {aimAlongLine(here, mission->target, mission->heading, assumed),
                missionHeight(*mission, ground, assumed), within(mission->cruiseSpeed)};
    }
    const auto* park = std::get_if<ParkTask>(&task);
    if (park != nullptr && assumed.parkInAir == ParkInAir::settle) {
        // Down onto the ground under the plane, wherever the park point is.
        return {aimAlongLine(here, park->target, park->heading, assumed),
                ground + plane.originHeight() - assumed.planeSettleBelow,
                assumed.planeSettleShare * performance.cruise};
    }
    const Vec3 ahead = forward(plane.heading);
    const Vec3 straightOn{here.x + ahead.x * 1000.0, here.y + ahead.y * 1000.0, here.z};
    if (plane.controlsFree && assumed.pilotWithoutTask == PilotWithoutTask::letsGo) {
        // Far enough below that the wanted descent is the steepest.
        return {straightOn, here.z - performance.cruise * 1000.0, performance.slowest};
    }
    return {straightOn, here.z, plane.speed};
}

// What SET_ENTITY_VELOCITY wrote before the frame: the frame's own dynamics
// act on it only in part.
struct WrittenMotion {
    bool written;
    double speed;
    double verticalSpeed;
};

WrittenMotion writtenMotion(const Entity& plane) {
    return {plane.velocityWritten, plane.speed, plane.verticalSpeed};
}

double keepWritten(double written, double flown, const Assumptions& assumed) {
    return written + assumed.writtenVelocityFrameShare * (flown - written);
}

// In gusty air a plane rises and sinks with the gust, its turbulence
// multiplier times the gust's strength.
void ride(Entity& plane, const Assumptions& assumed, double seconds) {
    if (assumed.turbulence != Turbulence::gusts || plane.turbulence <= 0.0) {
        return;
    }
    plane.secondsInGusts += seconds;
    const double phase = 2.0 * std::numbers::pi * plane.secondsInGusts / assumed.turbulencePeriod;
    plane.position.z += assumed.turbulenceGust * plane.turbulence * std::sin(phase) * seconds;
}

void fly(Entity& plane, Task& task, const Terrain& terrain, const Performance& performance,
         const Assumptions& assumed, double seconds, const WrittenMotion& written) {
    double roll = plane.roll;
    if (plane.wrecked) {
        // A wreck has no pilot and no engine: it falls.
        plane.verticalSpeed -= gravity * seconds;
    } else {
        const FlightGoal goal = planeGoalFor(plane, task, terrain, performance, assumed);
        const double turn = turnToward(plane.heading, headingTo(plane.position, goal.aim),
                                       turnRate(plane.speed, assumed) * seconds);
        const double turnRadiansPerSecond = turn / seconds / degreesPerRadian;
        roll = -std::atan(plane.speed * turnRadiansPerSecond / gravity) * degreesPerRadian;
        // However hard it is pushed back, a plane in flight keeps its slowest
        // flying speed: the engine and the flight model hold it there.
        plane.speed = std::max(performance.slowest, approach(plane.speed, goal.speed,
                                                             assumed.planeAcceleration * seconds,
                                                             assumed.planeDeceleration * seconds));
        const double wantedClimb =
            std::clamp(assumed.planeHeightGain * (goal.height - plane.position.z),
                       -performance.descent, performance.climb);
        plane.verticalSpeed += (wantedClimb - plane.verticalSpeed) *
                               std::min(1.0, seconds / assumed.planeVerticalResponse);
    }
    if (written.written) {
        plane.speed = keepWritten(written.speed, plane.speed, assumed);
        plane.verticalSpeed = keepWritten(written.verticalSpeed, plane.verticalSpeed, assumed);
    }
    // The airflow keeps the nose along the flight path.
    holdAttitude(plane, std::atan2(plane.verticalSpeed, plane.speed) * degreesPerRadian, roll,
                 assumed.attitudeRecovery, seconds);

    const Vec3 ahead = forward(plane.heading);
    plane.position.x += ahead.x * plane.speed * seconds;
    plane.position.y += ahead.y * plane.speed * seconds;
    plane.position.z += plane.verticalSpeed * seconds;
    ride(plane, assumed, seconds);
    slide(plane, assumed.slipDecay, seconds);

    const double ground = terrain.groundHeight(plane.position.x, plane.position.y);
    // Cruising well clear of the ground, the pilot tucks the gear away.
    if (std::holds_alternative<DriveTask>(task) &&
        plane.bottom() > ground + assumed.planeDriveClearance) {
        plane.gear.raise();
    }
    double level = 0.0;
    if (terrain.waterLevel(plane.position.x, plane.position.y, level) && plane.bottom() <= level) {
        applyContact(plane, judgeContact(plane, true, terrain, assumed));
        plane.airborne = false; // ditched: the water takes it from here
        return;
    }
    if (plane.bottom() > ground) {
        return;
    }
    applyContact(plane, judgeContact(plane, false, terrain, assumed));
    plane.position.z = ground + plane.originHeight();
    plane.verticalSpeed = 0.0;
    plane.slip = {};
    levelOnGround(plane);
    plane.airborne = false;
}

// Where a task sends a plane that is on the ground, and whether it has to fly there.
const Vec3* groundTarget(Task& task, const Vec3& position, const Terrain& terrain,
                         const Assumptions& assumed, bool& takeOff) {
    const double ground = terrain.groundHeight(position.x, position.y);
    const Vec3* target = nullptr;
    double arrivalHeight = 0.0;
    if (const auto* drive = std::get_if<DriveTask>(&task)) {
        target = &drive->target;
        arrivalHeight = drive->target.z;
    } else if (const PlaneMissionTask* mission = activeGoto(task, position)) {
        target = &mission->target;
        arrivalHeight = missionHeight(*mission, ground, assumed);
    } else if (const auto* heli = std::get_if<HeliMissionTask>(&task)) {
        target = &heli->target;
        arrivalHeight = heli->target.z;
    }
    takeOff = target != nullptr && arrivalHeight > ground + assumed.takeOffHeight;
    return target;
}

void rollOnGround(Entity& plane, Task& task, const Terrain& terrain, const Performance& performance,
                  const Assumptions& assumed, double seconds) {
    if (plane.wrecked) {
        plane.speed = 0.0;
        return;
    }
    if (auto* park = std::get_if<ParkTask>(&task)) {
        parkOnGround(plane, *park, taxiing(assumed), terrain, assumed, seconds, false);
        return;
    }
    bool takeOff = false;
    const Vec3* target = groundTarget(task, plane.position, terrain, assumed, takeOff);
    if (!takeOff) {
        driveOnGround(plane, target, taxiing(assumed), terrain, assumed, seconds);
        return;
    }
    GroundHandling takeOffRun = taxiing(assumed);
    takeOffRun.maxSpeed = assumed.liftOffShare * performance.cruise;
    takeOffRun.acceleration = assumed.takeOffAcceleration;
    takeOffRun.stopDistance = 0.0;
    driveOnGround(plane, target, takeOffRun, terrain, assumed, seconds);
    if (plane.speed >= takeOffRun.maxSpeed - 0.01) {
        plane.airborne = true;
        plane.verticalSpeed = assumed.liftOffClimb;
    }
}

} // namespace

void movePlane(Entity& plane, Task& task, const Terrain& terrain, const Assumptions& assumed,
               double seconds) {
    const Performance performance = performanceOf(*plane.vehicleModel, assumed);
    plane.gear.advance(seconds, assumed.gearTravelSeconds);
    const WrittenMotion written = writtenMotion(plane);
    if (plane.airborne) {
        fly(plane, task, terrain, performance, assumed, seconds, written);
        return;
    }
    rollOnGround(plane, task, terrain, performance, assumed, seconds);
    if (written.written) {
        // Moved as if the kept share of the written speed had been rolled at.
        const double kept = keepWritten(written.speed, plane.speed, assumed);
        const Vec3 ahead = forward(plane.heading);
        plane.position.x += ahead.x * (kept - plane.speed) * seconds;
        plane.position.y += ahead.y * (kept - plane.speed) * seconds;
        plane.speed = kept;
    }
}

} // namespace world
