#include "host/world/touchdown.h"

#include "host/world/assumptions.h"
#include "host/world/runways.h"

#include <cmath>

namespace world {

const char* outcomeName(ContactOutcome outcome) {
    switch (outcome) {
    case ContactOutcome::Landed:
        return "landed";
    case ContactOutcome::Hard:
        return "hard";
    case ContactOutcome::WreckedShort:
        return "wrecked-short";
    case ContactOutcome::WreckedOffRunway:
        return "wrecked-off-runway";
    case ContactOutcome::WreckedHard:
        return "wrecked-hard";
    case ContactOutcome::Belly:
        return "belly";
    }
    return "";
}

bool wrecks(ContactOutcome outcome) {
    return outcome != ContactOutcome::Landed && outcome != ContactOutcome::Hard;
}

namespace {

ContactOutcome outcomeOf(const Contact& contact) {
    if (!contact.onSurface) {
        return contact.pastLandingEnd < 0.0 ? ContactOutcome::WreckedShort
                                            : ContactOutcome::WreckedOffRunway;
    }
    if (!contact.gearDown) {
        return ContactOutcome::Belly;
    }
    if (contact.sink > assumed().wreckSink || std::abs(contact.bank) > assumed().wreckBank) {
        return ContactOutcome::WreckedHard;
    }
    return contact.sink > assumed().hardSink ? ContactOutcome::Hard : ContactOutcome::Landed;
}

} // namespace

Contact judgeContact(const Entity& plane, bool onWater) {
    Contact contact;
    contact.at = plane.position;
    double closest = -1.0;
    for (const Runway& runway : runways()) {
        double height = 0.0;
        const double off = distanceFromSurface(runway, plane.position.x, plane.position.y, height);
        if (closest < 0.0 || off < closest) {
            closest = off;
            const RunwayPosition on = positionOnRunway(runway, plane.position.x, plane.position.y);
            contact.runway = runway.id;
            contact.pastLandingEnd = on.pastLandingEnd;
            contact.sideways = on.sideways;
        }
    }
    contact.onWater = onWater;
    contact.onSurface = closest == 0.0 && !onWater;
    contact.sink = -plane.verticalSpeed;
    contact.groundSpeed = std::hypot(plane.speed, std::hypot(plane.slip.x, plane.slip.y));
    contact.bank = plane.roll;
    contact.pitch = plane.pitch;
    contact.gearDown = plane.gear.isDown();
    contact.outcome = outcomeOf(contact);
    return contact;
}

void applyContact(Entity& plane, const Contact& contact) {
    if (!plane.flight.firstContact) {
        plane.flight.firstContact = contact;
    }
    if (wrecks(contact.outcome)) {
        plane.wrecked = true;
        plane.speed = 0.0;
        plane.slip = {};
    }
}

void noteFlight(Entity& plane, const Terrain& terrain, double now) {
    FlightLog& log = plane.flight;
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
        if (std::abs(plane.speed) < assumed().restSpeed) {
            log.firstRest = Rest{now, plane.position};
        }
        return;
    }
    if (horizontalDistance(plane.position, log.firstRest->at) > assumed().restDrift) {
        log.leftRest = true;
    }
}

} // namespace world
