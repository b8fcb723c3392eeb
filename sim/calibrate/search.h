#pragma once
// calibrate's search, apart from the world: it asks an objective for the error
// at points in the guesses' ranges and answers the point with the least. The
// world's objective (recordings flown once per point) takes minutes; a test's
// analytic one takes milliseconds, so the search runs under the sanitizers too.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace sim {

// Where the search stands: each number as a share of its range (0 to 1), each
// reading's choice, and the error there.
struct GuessPoint {
    std::vector<double> shares;
    std::vector<std::string> choices;
    double error = 0.0;
};

// The error at each of a batch of points (their `error` is not read). Batches
// are asked for side by side in child processes of their own; `lane` tells
// those apart: 0 for the search's batches, 1 + n for the n-th polish.
using GuessObjective =
    std::function<std::vector<double>(const std::vector<GuessPoint>& points, std::size_t lane)>;

// From `start` (a share per number), with every combination of the readings'
// choices (each reading's default first), the point with the least error, or
// one that fits about as well with fewer readings moved from their defaults.
GuessPoint searchGuesses(const std::vector<double>& start,
                         const std::vector<std::vector<std::string>>& readingChoices,
                         const GuessObjective& errors);

} // namespace sim
