#pragma once
// The median of a set of figures, as the tables report them.

#include <vector>

namespace sim {

// The middle value, or the mean of the two middle ones; `values` must not be empty.
double median(std::vector<double> values);

} // namespace sim
