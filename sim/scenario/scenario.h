#pragma once
// A scenario: the world at the start of a run and what the player does during
// it. Read from JSON (docs/scenarios.md) by loadScenario.

#include "host/world/geometry.h"
#include "host/world/models.h"
#include "host/world/terrain.h"
#include "sim/checks/input_error.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sim {

inline constexpr int defaultControl = 51;
inline constexpr double defaultHoldSeconds = 0.12;
inline constexpr double defaultAimSeconds = 0.5;

struct Seating {
    std::string vehicle; // a vehicle's id
    int seat = -1;
};

struct VehicleSetup {
    std::string id;
    std::string model;
    world::Vec3 at;
    double heading = 0.0;
    double speed = 0.0;
    // The gear of an aircraft placed in flight; none: as the world assumes.
    std::optional<bool> gearDown;
    double verticalSpeed = 0.0; // m/s, up positive; aircraft in flight only
};

// A ped standing somewhere, or seated (then where it stands does not matter).
struct PedSetup {
    std::string id;
    world::Vec3 at;
    double heading = 0.0;
    std::optional<Seating> seating;
};

struct ObjectSetup {
    std::string id;
    world::Vec3 at;
    double heading = 0.0;
};

struct PressControl {
    int control = defaultControl;
    double hold = defaultHoldSeconds;
};
struct Aim {
    std::optional<std::string> target; // none: free-aiming at nothing
    double duration = defaultAimSeconds;
};
struct SetWaypoint {
    std::optional<world::Vec3> position; // none: the waypoint is removed
};
struct Delete {
    std::string id;
};
// What the game does to a plane without being asked: wrecks it, breaks its
// gear (which then never reports down), or freezes it for a while.
struct Mishap {
    enum Kind { Wreck, BreakGear, Freeze } kind = Wreck;
    std::string id;
    double seconds = 0.0; // a freeze's
};

struct Event {
    double at = 0.0;
    std::variant<PressControl, Aim, SetWaypoint, Delete, Mishap> action;
};

// Ends the run early: `then` seconds after `vehicle` first stands parked within
// `within` metres of `near`, or at once if the vehicle is wrecked.
struct StopWhenParked {
    std::string vehicle;
    world::Vec3 near;
    double within = 0.0;
    double then = 0.0;
};

struct Scenario {
    std::string file;
    double seconds = 0.0;
    std::optional<std::string> ini;
    std::vector<world::Model> models;
    PedSetup player{"player", {}, 0.0, std::nullopt};
    std::vector<VehicleSetup> vehicles;
    std::vector<PedSetup> peds;
    std::vector<ObjectSetup> objects;
    std::optional<world::Vec3> waypoint;
    std::vector<world::WaterArea> water;
    std::vector<Event> events;
    std::optional<StopWhenParked> until;
    // The frame rate the run takes unless --fps or a settings file gives one.
    std::optional<int> framesPerSecond;
};

// A scenario that cannot be used; the message names the file and the key path.
struct ScenarioError : InputError {
    using InputError::InputError;
};

Scenario loadScenario(const std::filesystem::path& file);
// `file` only names the text in messages.
Scenario parseScenario(const std::string& text, const std::string& file);

} // namespace sim
