#pragma once
// What a ped has been told to do. A vehicle task belongs to the ped; the
// vehicle follows it only while that ped sits at its wheel. Each task keeps the
// arguments as the game reads them (see docs/natives.md), not as the plugin
// meant them.

#include "host/world/geometry.h"

#include <cstdint>
#include <variant>

namespace world {

struct DriveTask {
    Vec3 target;
    double speed;
    std::int32_t drivingStyle;
    double stopRange; // metres from the target at which the vehicle stops
};

// The plane missions the world flies. Any other mission leaves the plane
// flying on as it was.
inline constexpr std::int32_t planeMissionGoto = 4;

struct PlaneMissionTask {
    Vec3 target;
    std::int32_t mission;
    double cruiseSpeed;                 // m/s
    double reachedDistance;             // the mission is over inside this horizontal distance
    double heading;                     // wanted at the target, degrees; negative: none
    std::int32_t flightHeight;          // metres above sea level
    std::int32_t minHeightAboveTerrain; // metres
    bool reached = false;
};

inline constexpr std::int32_t heliMissionLand = 19;
inline constexpr std::int32_t heliMissionLandAndWait = 20;
inline constexpr std::int32_t heliLandOnArrival = 32;

struct HeliMissionTask {
    Vec3 target;
    std::int32_t mission;
    double speed;
    double radius;          // the task is over inside it; negative: none
    double heading;         // faced at the end; negative: none
    std::int32_t height;    // metres; with the minimum, 0 when not given
    std::int32_t minHeight; // metres
    double slowDistance;    // starts slowing down here; 0 or less: brakes as it must
    std::int32_t flags;

    bool landsAtTheEnd() const {
        return mission == heliMissionLand || mission == heliMissionLandAndWait ||
               (flags & heliLandOnArrival) != 0;
    }
};

enum class ParkMode { IgnoreHeading = 0, Forwards = 1, Backwards = 2 };

struct ParkTask {
    Vec3 target;
    double heading = 0.0;
    ParkMode mode = ParkMode::IgnoreHeading;
    double radius = 0.0; // how close counts as parked
    // Pulling out to this point to try again, after a stop that did not count.
    bool pullingOut = false;
    Vec3 pullOutTo;
};

// The short stop a ped makes when its event blocking is set as a task.
struct PauseTask {
    double secondsLeft;
};

using Task =
    std::variant<std::monostate, DriveTask, PlaneMissionTask, HeliMissionTask, ParkTask, PauseTask>;

} // namespace world
