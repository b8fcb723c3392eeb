#pragma once
// What the world notes about an aircraft's way down: the lowest it came over
// the ground, its first contact with the ground after flying, and its first rest
// after that.

#include "host/world/geometry.h"

#include <limits>
#include <optional>
#include <string_view>

namespace world {

// What a contact from the air did to the aircraft: nothing, or the physical
// cause that wrecked it. Where the contact was is no damage of itself; the
// verdict on the landing is judged from it outside the world. One row each,
// the only place a damage's word is written: X(Enumerator, name, meaning).
// clang-format off
#define VOLMIRA_DAMAGES(X)                                                                        \
    X(None, "none", "the contact did the aircraft no harm")                                       \
    X(Water, "water", "it came down on water")                                                    \
    X(GearUp, "gear-up", "it met the ground with its gear not down")                              \
    X(Sink, "sink", "it met the ground sinking faster than wreckSink")                            \
    X(Bank, "bank", "it met the ground banked beyond wreckBank")                                  \
    X(RoughGround, "rough-ground", "it met the ground off every runway, read as too rough")
// clang-format on

enum class Damage {
#define VOLMIRA_DAMAGE_ENUMERATOR(Enumerator, name, meaning) Enumerator,
    VOLMIRA_DAMAGES(VOLMIRA_DAMAGE_ENUMERATOR)
#undef VOLMIRA_DAMAGE_ENUMERATOR
};

struct DamageRow {
    Damage damage;
    const char* name;
    bool wreck; // every damage but None wrecks the aircraft
    const char* meaning;
};

inline constexpr DamageRow damageRows[] = {
#define VOLMIRA_DAMAGE_ROW(Enumerator, name, meaning)                                              \
    {Damage::Enumerator, name, Damage::Enumerator != Damage::None, meaning},
    VOLMIRA_DAMAGES(VOLMIRA_DAMAGE_ROW)
#undef VOLMIRA_DAMAGE_ROW
};

constexpr const char* damageName(Damage damage) {
    return damageRows[static_cast<int>(damage)].name;
}
constexpr bool wrecks(Damage damage) { return damageRows[static_cast<int>(damage)].wreck; }
// The damage a word names, as summary.json writes it.
std::optional<Damage> damageNamed(std::string_view name);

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
    // m/s into the ground along its surface's normal (on water: down): a plane
    // flying level into a hillside sinks into it as surely as one falling.
    double sink = 0.0;
    double slope = 0.0;       // degrees: the ground's steepest slope where it met it
    double headingOff = 0.0;  // degrees from the runway's way, positive to the left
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
