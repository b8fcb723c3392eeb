#pragma once
// What one landing of the sweep came to, read back from its run's folder.

#include "host/world/geometry.h"
#include "host/world/models.h"
#include "sim/sweep/sweep_plan.h"
#include "sim/verdict/scorecard.h"

#include <filesystem>
#include <vector>

namespace sim {

struct SweepResult {
    SweepRun run;
    bool finished = false; // the run's process completed
    bool landed = false;   // its verdict is Verdict::Landed
    double seconds = 0.0;  // simulated seconds the run took
    double distance = 0.0; // the plane's last distance from the start point; -1: deleted
    Scorecard card;
    std::vector<world::Vec3> track; // the plane's, one point a second
    // The landing the run flew, as its summary.json records it (landing_option.h);
    // empty for a run that did not finish.
    std::string landing;
};

SweepResult readSweepResult(const SweepRun& run, bool finished,
                            const std::filesystem::path& directory);

} // namespace sim
