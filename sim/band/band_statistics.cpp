/*
 * Statistics for a band's worlds: spreadOf summarises one count over the worlds, and
 * rankCorrelation measures how two lists rise together by correlating their ranks, with tied
 * values sharing one rank.
 */
#include "sim/band/band_statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace sim {
namespace {

// Linear interpolation between neighbours of a sorted, non-empty list: with 10 values the 5th
// percentile lies at position 0.45, 45% of the way from the first value to the second. The min
// keeps a share of 1 in range.
double percentile(const std::vector<double>& sorted, double share) {
    const double position = share * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (position - std::floor(position));
}

// One-based ranks, with ties sharing their average: {5, 3, 5} ranks as {2.5, 1, 2.5}.
std::vector<double> ranks(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranked(values.size());
    for (std::size_t first = 0; first < order.size();) {
        std::size_t last = first;
        while (last + 1 < order.size() && values[order[last + 1]] == values[order[first]]) {
            ++last;
        }
        const double shared = static_cast<double>(first + last) / 2.0 + 1.0;
        for (std::size_t i = first; i <= last; ++i) {
            ranked[order[i]] = shared;
        }
        first = last + 1;
    }
    return ranked;
}

} // namespace

// Takes the values by value to sort its own copy; the last field counts the values above 0, which
// are all those past the last value at or below 0.
Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const double sum = std::accumulate(values.begin(), values.end(), 0.0);
    return {values.front(),
            percentile(values, 0.05),
            percentile(values, 0.5),
            percentile(values, 0.95),
            values.back(),
            sum / static_cast<double>(values.size()),
            static_cast<int>(values.end() - std::upper_bound(values.begin(), values.end(), 0.0))};
}

std::optional<double> rankCorrelation(const std::vector<double>& x, const std::vector<double>& y) {
    const std::vector<double> rx = ranks(x);
    const std::vector<double> ry = ranks(y);
    // Every rank's mean is (n + 1) / 2, whatever the ties.
    const double middle = (static_cast<double>(x.size()) + 1.0) / 2.0;
    double product = 0.0;
    double squaresX = 0.0;
    double squaresY = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        product += (rx[i] - middle) * (ry[i] - middle);
        squaresX += (rx[i] - middle) * (rx[i] - middle);
        squaresY += (ry[i] - middle) * (ry[i] - middle);
    }
    // A list whose values are all equal has every rank at the mean, leaving nothing to correlate:
    // no value rather than a division by zero.
    if (squaresX == 0.0 || squaresY == 0.0) {
        return std::nullopt;
    }
    // The Pearson correlation of the ranks, from -1 to 1.
    return product / std::sqrt(squaresX * squaresY);
}

} // namespace sim
