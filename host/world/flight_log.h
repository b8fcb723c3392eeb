#pragma once
// What the world notes about an aircraft's way down: the lowest it came over
// the ground, its first contact with the ground after flying, and its first rest
// after that.

#include "host/world/geometry.h"

#include <limits>
#include <optional>

namespace world {

// What a contact from the air did to the aircraft: nothing, or the physical
// cause that wrecked it. Where the contact was is no damage of itself; the
// verdict on the landing is judged from it outside the world.
enum class Damage { None, Water, GearUp, Sink, Bank, RoughGround };

const char* damageName(Damage damage);

struct Contact {
    double seconds = -1.0; // world time; the world fills it in the frame it happens
    Vec3 at;
    // The runway being landed at: the one the pilot's task leads along; without
    // such a task, the one whose surface is closest.
    int runway = 0;
    double pastLandingEnd = 0.0; // metres along it from where landings arrive
    double sideways = 0.0;       // metres off its centre line, positive to the left
    bool onSurface = false;      // on any runway's surface (on water: never)
    bool onWater = false;
    double sink = 0.0;        // m/s down
    double groundSpeed = 0.0; // m/s
    double bank = 0.0;        // degrees
    double pitch = 0.0;       // degrees
    bool gearDown = false;
    Damage damage = Damage::None;
};

struct Rest {
    double seconds;
    Vec3 at;
};

struct FlightLog {
    bool flown = false;
    bool tasked = false;   // its pilot was ever given a task for it, or a script set its velocity
    int runwayAimedAt = 0; // the runway the pilot's latest task led along; 0: none yet
    // Lowest height of the wheels above the ground while flying, up to the
    // first contact.
    double lowestClearance = std::numeric_limits<double>::infinity();
    std::optional<Contact> firstContact;
    std::optional<Rest> firstRest; // after the first contact
    bool leftRest = false;         // moved off the first rest afterwards
};

} // namespace world
