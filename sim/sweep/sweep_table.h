#pragma once
// The table a sweep prints: per airstrip, how many runs got each verdict that
// occurred (sweep.csv and the scorecard keep every verdict), and the median and
// worst first-contact sink and distance past the landing end. It fits a
// terminal of 120 columns: columns that would pass it go on in a block below,
// the airstrip repeated.

#include "sim/sweep/sweep_result.h"

#include <string>
#include <vector>

namespace sim {

inline constexpr std::size_t sweepTableWidth = 120;

std::string sweepTable(const std::vector<int>& airstrips, const std::vector<SweepResult>& results);

} // namespace sim
