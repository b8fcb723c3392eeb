#pragma once
// Everything the world knows about one ped, vehicle or object. Deleted
// entities stay in the store with `exists` false, so handles are never reused.

#include "host/world/flight_log.h"
#include "host/world/geometry.h"
#include "host/world/landing_gear.h"
#include "host/world/models.h"
#include "host/world/tasks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace world {

using Handle = std::uint32_t;

enum class Kind { Ped, Vehicle, Object };

inline constexpr int driverSeat = -1;

struct Entity {
    Handle handle = 0;
    Kind kind = Kind::Object;
    std::string name; // the scenario's id, "player" or "clone-N"
    Hash model = 0;
    const Model* vehicleModel = nullptr; // vehicles only
    bool exists = true;
    bool missionEntity = false;

    Vec3 position;
    double heading = 0.0;
    double pitch = 0.0;
    double roll = 0.0;
    // What SET_ENTITY_ROTATION left of pitch and roll beyond what an aircraft's
    // pilot holds; it dies away in flight (holdAttitude).
    double pitchOffset = 0.0;
    double rollOffset = 0.0;
    double speed = 0.0;         // along the heading, m/s
    double verticalSpeed = 0.0; // m/s, up positive
    Vec3 slip;                  // m/s on the ground plane, across the heading (after a push)

    // Vehicles.
    std::vector<Handle> seats; // [0] the driver, [1 + i] passenger seat i
    bool airborne = false;
    bool wrecked = false;
    LandingGear gear;
    FlightLog flight; // aircraft
    // Flown by a script: SET_ENTITY_VELOCITY wrote the velocity this frame (the
    // frame's own dynamics act on it only in part); nobody holds the controls
    // (no driver, or one other than the player with no task); the turbulence
    // multiplier; a halt under way, its deceleration and how long it lasts.
    bool velocityWritten = false;
    bool controlsFree = false;
    double turbulence = 1.0;
    double secondsInGusts = 0.0;
    double haltDeceleration = 0.0;
    double haltSecondsLeft = 0.0;
    // Frozen (a scenario's event; the game freezes a plane while its
    // collision streams in): it does not move, reads as still, and a velocity
    // written is lost.
    double frozenSecondsLeft = 0.0;

    // Peds.
    Handle vehicle = 0;
    int seat = driverSeat;
    Task task;
    Handle taskVehicle = 0;
    bool keepTask = false;
    bool blockingEvents = false;

    bool isPed() const { return kind == Kind::Ped; }
    bool isVehicle() const { return kind == Kind::Vehicle; }
    // How far the origin, which GET_ENTITY_COORDS gives, sits above the
    // entity's lowest point: its wheels, for a vehicle.
    double originHeight() const {
        return vehicleModel != nullptr ? vehicleModel->originHeight : 0.0;
    }
    double bottom() const { return position.z - originHeight(); }
};

} // namespace world
