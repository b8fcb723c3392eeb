#include "host/world/touchdown.h"

#include "host/world/assumptions.h"
#include "host/world/runways.h"

#include <cmath>

namespace world {

std::optional<Damage> damageNamed(std::string_view name) {
    for (const DamageRow& row : damageRows) {
        if (name == row.name) {
            return row.damage;
        }
    }
    return std::nullopt;
}

namespace {

// Only what the plane meets and how: where it meets the ground is no damage,
// unless the reading says the ground off a runway is too rough for a gentle
// contact.
Damage damageOf(const Contact& contact, const Assumptions& assumed) {
    if (contact.onWater) {
        return Damage::Water;
    }
    if (!contact.gearDown) {
        return Damage::GearUp;
    }
    if (contact.sink > assumed.wreckSink) {
        return Damage::Sink;
    }
    if (std::abs(contact.bank) > assumed.wreckBank) {
        return Damage::Bank;
    }
    if (!contact.onSurface && assumed.gentleOffRunway == GentleOffRunway::wrecks) {
        return Damage::RoughGround;
    }
    return Damage::None;
}

const Vec3* targetOf(const Task& task) {
    if (const auto* drive = std::get_if<DriveTask>(&task)) {
        return &drive->target;
    }
    if (const auto* mission = std::get_if<PlaneMissionTask>(&task)) {
        return &mission->target;
    }
    if (const auto* heli = std::get_if<HeliMissionTask>(&task)) {
        return &heli->target;
    }
    if (const auto* park = std::get_if<ParkTask>(&task)) {
        return &park->target;
    }
    return nullptr;
}

// The plane's speed into the surface it meets, along the surface's normal, and
// the surface's slope in degrees. Water is level; the ground's slope is read
// over a few metres either side, the size of a plane's wheelbase.
double sinkInto(const Entity& plane, bool onWater, const Terrain& terrain, double& slope) {
    const Vec3 ahead = forward(plane.heading);
    const Vec3 velocity{ahead.x * plane.speed + plane.slip.x, ahead.y * plane.speed + plane.slip.y,
                        plane.verticalSpeed};
    slope = 0.0;
    if (onWater) {
        return -velocity.z;
    }
    constexpr double across = 2.0; // m
    const double x = plane.position.x;
    const double y = plane.position.y;
    const double east =
        (terrain.groundHeight(x + across, y) - terrain.groundHeight(x - across, y)) / (2 * across);
    const double north =
        (terrain.groundHeight(x, y + across) - terrain.groundHeight(x, y - across)) / (2 * across);
    slope = std::atan(std::hypot(east, north)) * degreesPerRadian;
    // The ground's upward normal is (-east, -north, 1), unnormalised.
    const double length = std::sqrt(east * east + north * north + 1.0);
    return -(-east * velocity.x - north * velocity.y + velocity.z) / length;
}

} // namespace

Contact judgeContact(const Entity& plane, bool onWater, const Terrain& terrain,
                     const Assumptions& assumed) {
    Contact contact;
    contact.at = plane.position;
    double closest = -1.0;
    double closestSideways = 0.0;
    for (const Runway& runway : runways()) {
        double height = 0.0;
        const double off =
            distanceFromSurface(runway, plane.position.x, plane.position.y, assumed, height);
        // Where wide surfaces overlap (runways 2 and 3 lie end to end, 45 m
        // apart), the plane is on the one whose centre line is nearest.
        const double sideways =
            std::fabs(positionOnRunway(runway, plane.position.x, plane.position.y).sideways);
        if (closest < 0.0 || off < closest || (off == closest && sideways < closestSideways)) {
            closest = off;
            closestSideways = sideways;
            contact.runway = runway.id;
        }
    }
    if (plane.flight.runwayAimedAt != 0) {
        contact.runway = plane.flight.runwayAimedAt;
    }
    const RunwayPosition on =
        positionOnRunway(*findRunway(contact.runway), plane.position.x, plane.position.y);
    contact.pastLandingEnd = on.pastLandingEnd;
    contact.sideways = on.sideways;
    contact.onWater = onWater;
    contact.onSurface = closest == 0.0 && !onWater;
    contact.sink = sinkInto(plane, onWater, terrain, contact.slope);
    const Runway& landedAt = *findRunway(contact.runway);
    contact.headingOff = headingDifference(headingTo(landedAt.end, landedAt.start), plane.heading);
    contact.groundSpeed = std::hypot(plane.speed, std::hypot(plane.slip.x, plane.slip.y));
    contact.bank = plane.roll;
    contact.pitch = plane.pitch;
    contact.gearDown = plane.gear.isDown();
    contact.damage = damageOf(contact, assumed);
    return contact;
}

void applyContact(Entity& plane, const Contact& contact) {
    // It flew into the contact, even when that was in the frame it was placed.
    plane.flight.flown = true;
    if (!plane.flight.firstContact) {
        plane.flight.firstContact = contact;
    }
    if (contact.damage != Damage::None) {
        plane.wrecked = true;
        plane.speed = 0.0;
        plane.verticalSpeed = 0.0;
        plane.slip = {};
    }
}

void noteFlight(Entity& plane, const Task& task, const Terrain& terrain, const Assumptions& assumed,
                double now) {
    FlightLog& log = plane.flight;
    if (const Vec3* target = targetOf(task)) {
        log.tasked = true;
        if (const int runway = runwayAlong(*target)) {
            log.runwayAimedAt = runway;
        }
    }
    if (plane.airborne) {
        log.flown = true;
        if (!log.firstContact) {
            const double ground = terrain.groundHeight(plane.position.x, plane.position.y);
            log.lowestClearance = std::min(log.lowestClearance, plane.bottom() - ground);
        }
        return;
    }
    if (!log.firstContact) {
        return;
    }
    if (log.firstContact->seconds < 0.0) {
        log.firstContact->seconds = now;
    }
    if (!log.firstRest) {
        if (std::abs(plane.speed) < assumed.restSpeed) {
            log.firstRest = Rest{now, plane.position};
        }
        return;
    }
    if (horizontalDistance(plane.position, log.firstRest->at) > assumed.restDrift) {
        log.leftRest = true;
    }
}

} // namespace world
