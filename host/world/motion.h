#pragma once
// How things move, one frame at a time. Deliberately simple: see docs/sim.md
// for the model each vehicle class follows.

#include "host/world/assumptions.h"
#include "host/world/entity.h"
#include "host/world/terrain.h"

namespace world {

inline constexpr double gravity = 9.81; // m/s²

// Moves a vehicle for `seconds` under its driver's task (an empty task when it
// has no driver or the driver was tasked for another vehicle). A task keeps
// what its driver has done of it so far.
void moveVehicleOneFrame(Entity& vehicle, Task& task, const Terrain& terrain,
                         const Assumptions& assumed, double seconds);
void moveOnFootOneFrame(Entity& ped, const Terrain& terrain, double seconds);

// The per-class models behind moveVehicleOneFrame.
void movePlane(Entity& plane, Task& task, const Terrain& terrain, const Assumptions& assumed,
               double seconds);
void moveHelicopter(Entity& helicopter, const Task& task, const Terrain& terrain,
                    const Assumptions& assumed, double seconds);
void moveCar(Entity& car, Task& task, const Terrain& terrain, const Assumptions& assumed,
             double seconds);

// Driving on the ground toward a point: planes taxiing and cars alike.
struct GroundHandling {
    double maxSpeed;     // m/s
    double acceleration; // m/s²
    double braking;      // m/s²
    double turnRadius;   // metres, at speed
    double pivotRate;    // degrees a second the vehicle can turn however slow it goes
    double stopDistance; // metres from the target at which it stops
};

// Drives toward `target`, slowing for sharp turns and to stop at it; with no
// target, brakes to a standstill. Reversing, the tail leads.
void driveOnGround(Entity& vehicle, const Vec3* target, const GroundHandling& handling,
                   const Terrain& terrain, const Assumptions& assumed, double seconds,
                   bool reversing = false);

// Follows a park task on the ground: to the point (reversing onto it when the
// task says backwards and the vehicle can), then turning to the task's
// heading; a stop that does not count starts the park over.
void parkOnGround(Entity& vehicle, ParkTask& park, const GroundHandling& handling,
                  const Terrain& terrain, const Assumptions& assumed, double seconds,
                  bool canReverse);

// Applies what is left of a push across the heading, and lets it die away.
void slide(Entity& vehicle, double decaySeconds, double seconds);

// Gives an aircraft in flight the pitch and roll its pilot holds, plus what is
// left of an attitude set from outside, which dies away over `recoverySeconds`.
void holdAttitude(Entity& aircraft, double pitch, double roll, double recoverySeconds,
                  double seconds);
// On the ground the aircraft sits level, and nothing set before is left.
void levelOnGround(Entity& aircraft);

// Turns `heading` toward `desired` by at most `maxDegrees`; answers the turn made.
double turnToward(double& heading, double desired, double maxDegrees);
// Moves `value` toward `target` by at most `up` when rising, `down` when falling.
double approach(double value, double target, double up, double down);

} // namespace world
