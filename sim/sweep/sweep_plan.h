#pragma once
// Where the sweep's landings start: for each airstrip, planes 2 to 6 km away at
// 150 to 500 m above sea level and at least 150 m above the ground beneath,
// heading anywhere, placed where that airstrip is the one the autopilot will
// choose.

#include "host/world/geometry.h"
#include "host/world/models.h"
#include "host/world/runways.h"
#include "host/world/terrain.h"
#include "sim/scenario/landing_option.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

inline constexpr double sweepSeconds = 600.0;
// Once parked, a plane is watched this long more: does it stay at rest?
inline constexpr double watchAfterParking = 30.0;

struct SweepRun {
    int airstrip;
    int index;
    world::Vec3 start;
    double heading;
};

// The autopilot's choice for a plane `width` wide with the player at `point`,
// made by the plugin's own rule and catalogue.
int chosenAirstrip(const world::Vec3& point, double width);

// `runs` starts for each airstrip in `airstrips`; fewer (none) for an airstrip
// that no start point 2 to 6 km away would be sent to. A start drawn less than
// 150 m above `ground` is raised to 150 m above it; the rest stand as drawn.
std::vector<SweepRun> planSweep(const world::Model& model, const std::vector<int>& airstrips,
                                int runs, std::uint64_t seed, const world::Terrain& ground);

// How long the sweep holds its key at `framesPerSecond`: the plugin looks at
// its key once more than 100 ms have passed since its last look
// (docs/scenarios.md), so its looks are this many frames apart at any frame
// rate, and a key held for as many frames is seen exactly once.
double keyHoldSeconds(int framesPerSecond);

// The scenario of one run, as JSON text: the player flies the plane and presses
// the key after 1 s, holding it for keyHoldSeconds; the run ends once the plane
// is wrecked or touches down off the runway, or a while after it has parked at
// the airstrip.
// `landing` as --landing names it.
std::string sweepScenario(const SweepRun& run, const world::Model& model, int framesPerSecond,
                          const std::string& landing = defaultLanding);

} // namespace sim
