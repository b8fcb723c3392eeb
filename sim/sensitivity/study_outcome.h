#pragma once
// What one setting of a sensitivity study came to: the share of its sweep's
// runs that landed, how many were wrecked, and the median sink at first contact.

#include "sim/sensitivity/sensitivity_plan.h"
#include "sim/sweep/sweep_result.h"

#include <optional>
#include <vector>

namespace sim {

struct StudyOutcome {
    StudySetting setting;
    int runs = 0;
    int landed = 0;
    int wrecked = 0;                  // runs whose first contact wrecked the plane
    int contacts = 0;                 // runs whose plane touched the ground
    std::optional<double> medianSink; // m/s, over those contacts
    double landedShare() const { return runs > 0 ? static_cast<double>(landed) / runs : 0.0; }
};

StudyOutcome summarizeStudyRuns(const StudySetting& setting,
                                const std::vector<SweepResult>& results);

} // namespace sim
