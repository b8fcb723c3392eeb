#pragma once
// What a band reports of its worlds: how a count spreads over them, and how
// closely it follows each drawn guess.

#include <optional>
#include <vector>

namespace sim {

struct Spread {
    double lowest = 0.0;
    double fifth = 0.0; // the 5th percentile
    double median = 0.0;
    double ninetyFifth = 0.0;
    double highest = 0.0;
    double mean = 0.0;
    int aboveZero = 0; // how many values are
};

// Percentiles between the closest ranks, as R's type 7 and numpy's default
// take them: the median of an even count is the mean of the middle two.
// `values` must not be empty.
Spread spreadOf(std::vector<double> values);

// Spearman's rank correlation: Pearson's over the ranks, tied values sharing
// their mean rank. Nothing when either side is the same throughout, where no
// ordering exists to follow. The sides must be of one length.
std::optional<double> rankCorrelation(const std::vector<double>& x, const std::vector<double>& y);

} // namespace sim
