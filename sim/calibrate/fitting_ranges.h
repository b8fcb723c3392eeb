#pragma once
// What fits about as well as the fit, apart from the world: for each number,
// the stretch around its fitted share (the others at their fit) whose error
// stays within a limit, from the fit outward each way to the first share that
// fits worse. The world's objective takes minutes a batch; a test's analytic
// one shows where the edges fall.

#include <functional>
#include <vector>

namespace sim {

// Shares of each number's range, 0 to 1, as the search has them.
struct ShareRange {
    double from = 0.0;
    double to = 0.0;
};

// The error at each of a batch of points, each a share per number.
using SharesObjective =
    std::function<std::vector<double>(const std::vector<std::vector<double>>& points)>;

// One range per number of `best`. Every share it reports was asked for and
// fits; the first beyond it does not, or the range's end was reached.
std::vector<ShareRange> fittingRanges(const std::vector<double>& best, double limit,
                                      const SharesObjective& errors);

} // namespace sim
