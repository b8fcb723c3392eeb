#pragma once
// What one landing of the sweep came to, read back from its run's folder.

#include "host/world/geometry.h"
#include "host/world/models.h"
#include "sim/sweep/sweep_plan.h"

#include <filesystem>
#include <vector>

namespace sim {

struct SweepResult {
    SweepRun run;
    bool finished = false; // the run's process completed
    bool landed = false;   // parked near the start point in time
    double seconds = 0.0;  // simulated seconds the run took
    double distance = 0.0; // the plane's last distance from the start point; -1: deleted
    // The lowest its wheels came relative to the runway's lower end, in flight
    // or on the ground: below 0, the plane was under the runway's height
    // somewhere, where the game's terrain around the runway would have been.
    double lowest = 0.0;
    std::vector<world::Vec3> track; // the plane's, one point a second
};

SweepResult readSweepResult(const SweepRun& run, const world::Model& model, bool finished,
                            const std::filesystem::path& directory);

} // namespace sim
