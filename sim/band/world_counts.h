#pragma once
// What one world's sweep came to: how many runs got each verdict, and how
// many were wrecked by their first contact, whatever their verdict.

#include "sim/sweep/sweep_result.h"

#include <string>
#include <vector>

namespace sim {

// The names of the counts: every verdict in the scorecard's order, then "wrecked".
std::vector<std::string> countNames();

struct WorldCounts {
    int runs = 0;
    std::vector<int> counts; // in countNames' order
};

WorldCounts countWorld(const std::vector<SweepResult>& results);

} // namespace sim
