// Linux only, as calibrate: NLopt, and the polishes are forked children.

#include "sim/calibrate/calibration_report.h"
#include "sim/calibrate/search.h"
#include "sim/process/child_pool.h"

#include <algorithm>
#include <nlopt.hpp>

namespace sim {
namespace {

// Points across each range in the first pass's scan, and across two of its
// steps right after it (and across two of the finer steps in the second pass);
// then the polish: when to stop (in shares of each range and in metres) and how
// many runs it may take per guess.
constexpr int wholeScanPoints = 21;
constexpr int nearScanPoints = 9;
constexpr double stepTolerance = 1e-4;
constexpr double errorTolerance = 1e-3;
constexpr int polishEvaluations = 10;
// A combination of the readings stays in the search while its error is within
// this many times the best one's (and half a metre).
constexpr double keptShare = 2.0;

// Every combination of the readings' choices, the defaults first.
std::vector<std::vector<std::string>>
combinations(const std::vector<std::vector<std::string>>& readingChoices) {
    std::vector<std::vector<std::string>> all{{}};
    for (const std::vector<std::string>& choices : readingChoices) {
        std::vector<std::vector<std::string>> longer;
        for (const std::vector<std::string>& head : all) {
            for (const std::string& choice : choices) {
                longer.push_back(head);
                longer.back().push_back(choice);
            }
        }
        all = std::move(longer);
    }
    return all;
}

// The first of the points with the least error.
const GuessPoint& bestOf(const std::vector<GuessPoint>& points) {
    return *std::min_element(points.begin(), points.end(),
                             [](const auto& a, const auto& b) { return a.error < b.error; });
}

// The answer among the points left: of those that fit about as well as the
// best, the one with the fewest readings away from their defaults (then the
// least error). A reading the recordings cannot tell apart from its default,
// such as one that only acts after the recording ends, stays at the default
// rather than winning on the noise of an imperfect fit.
const GuessPoint& fittest(const std::vector<GuessPoint>& points,
                          const std::vector<std::vector<std::string>>& readingChoices) {
    const double within = aboutAsWell(bestOf(points).error);
    const auto moved = [&](const GuessPoint& point) {
        std::size_t count = 0;
        for (std::size_t r = 0; r < point.choices.size(); ++r) {
            count += point.choices[r] == readingChoices[r].front() ? 0 : 1;
        }
        return count;
    };
    const GuessPoint* answer = nullptr;
    for (const GuessPoint& point : points) {
        if (point.error > within) {
            continue;
        }
        if (answer == nullptr || moved(point) < moved(*answer) ||
            (moved(point) == moved(*answer) && point.error < answer->error)) {
            answer = &point;
        }
    }
    return *answer;
}

// One guess scanned for every point at once: each point's scan across `span`
// shares around where it stands (the whole range when `whole`), all of them
// one batch side by side.
void scanGuess(const GuessObjective& errorsOf, std::vector<GuessPoint>& points, std::size_t guess,
               bool whole, double span, int steps) {
    std::vector<GuessPoint> batch;
    for (const GuessPoint& point : points) {
        const double from = whole ? 0.0 : std::max(0.0, point.shares[guess] - span / 2.0);
        const double to = whole ? 1.0 : std::min(1.0, point.shares[guess] + span / 2.0);
        for (int step = 0; step < steps; ++step) {
            batch.push_back(point);
            batch.back().shares[guess] = from + (to - from) * step / (steps - 1);
        }
    }
    const std::vector<double> errors = errorsOf(batch, 0);
    for (std::size_t p = 0; p < points.size(); ++p) {
        const auto first = errors.begin() + static_cast<std::ptrdiff_t>(p) * steps;
        const auto best = std::min_element(first, first + steps);
        if (*best < points[p].error) {
            points[p].error = *best;
            points[p].shares[guess] =
                batch[static_cast<std::size_t>(best - errors.begin())].shares[guess];
        }
    }
}

// NLopt's BOBYQA from where the scans left a point, its first steps `step`
// shares long.
GuessPoint polish(const GuessObjective& errorsOf, std::size_t lane, GuessPoint point, double step) {
    const unsigned count = static_cast<unsigned>(point.shares.size());
    nlopt::opt optimiser(nlopt::LN_BOBYQA, count);
    optimiser.set_lower_bounds(std::vector<double>(count, 0.0));
    optimiser.set_upper_bounds(std::vector<double>(count, 1.0));
    optimiser.set_initial_step(step);
    optimiser.set_xtol_abs(stepTolerance);
    optimiser.set_ftol_abs(errorTolerance);
    optimiser.set_maxeval(polishEvaluations * static_cast<int>(count));
    const auto polished = [&](const std::vector<double>& shares) {
        return errorsOf({GuessPoint{shares, point.choices, 0.0}}, lane)[0];
    };
    using Objective = decltype(polished);
    optimiser.set_min_objective(
        [](const std::vector<double>& shares, std::vector<double>&, void* data) {
            return (*static_cast<const Objective*>(data))(shares);
        },
        const_cast<void*>(static_cast<const void*>(&polished)));
    std::vector<double> shares = point.shares;
    double error = point.error;
    try {
        optimiser.optimize(shares, error);
    } catch (const nlopt::roundoff_limited&) {
        // The best point so far stands.
    }
    error = polished(shares);
    if (error < point.error) {
        point.shares = shares;
        point.error = error;
    }
    return point;
}

} // namespace

// A recording's error moves in cliffs as well as slopes (a slightly different
// sink can change which leg the plugin flies, or wreck the plane), so a search
// from the defaults alone stalls on a plateau, and a reading may only pay off
// with a number moved far from its default. So every combination of the
// readings is searched from the defaults' numbers: each number in turn scanned
// across its range and at once again a step either side, with the others where
// they stand, every combination's scan one batch side by side. The second scan
// comes before the next number moves: left on the coarse step, the next
// numbers would bend to make up for it and lead the search off into a hollow
// beside the true one. After each number, a combination that has fallen
// further behind than keptShare is dropped (it flies another sequence of legs,
// which finer steps do not mend). A second pass scans each number a finer step
// either side; then NLopt's BOBYQA polishes each combination left, each in a
// child process of its own, side by side. Of the combinations that fit about
// as well as the best, the one that moves the fewest readings from their
// defaults wins, so a reading moves only when the recordings tell it apart.
GuessPoint searchGuesses(const std::vector<double>& start,
                         const std::vector<std::vector<std::string>>& readingChoices,
                         const GuessObjective& errorsOf) {
    std::vector<GuessPoint> points;
    for (std::vector<std::string>& choices : combinations(readingChoices)) {
        points.push_back({start, std::move(choices), 0.0});
    }
    const std::vector<double> errors = errorsOf(points, 0);
    for (std::size_t p = 0; p < points.size(); ++p) {
        points[p].error = errors[p];
    }
    // A step of the whole range's scan, and a step of the finer one's.
    const double wholeStep = 1.0 / (wholeScanPoints - 1);
    const double fineStep = 2.0 * wholeStep / (nearScanPoints - 1);
    for (const bool firstPass : {true, false}) {
        for (std::size_t guess = 0; guess < start.size(); ++guess) {
            if (firstPass) {
                scanGuess(errorsOf, points, guess, true, 1.0, wholeScanPoints);
            }
            scanGuess(errorsOf, points, guess, false, 2.0 * (firstPass ? wholeStep : fineStep),
                      nearScanPoints);
            const double best = bestOf(points).error;
            std::erase_if(points, [&](const GuessPoint& point) {
                return point.error > keptShare * best + screenMetres;
            });
        }
    }
    if (!start.empty()) {
        ChildWork polishing;
        polishing.count = points.size();
        polishing.run = [&](std::size_t p) {
            const GuessPoint point = polish(errorsOf, 1 + p, points[p], fineStep);
            ChildAnswer answer = point.shares;
            answer.push_back(point.error);
            return answer;
        };
        const auto polished = runChildren(polishing);
        for (std::size_t p = 0; p < points.size(); ++p) {
            const auto& answer = polished[p];
            if (answer && answer->back() < points[p].error) {
                points[p].shares.assign(answer->begin(), answer->end() - 1);
                points[p].error = answer->back();
            }
        }
    }
    return fittest(points, readingChoices);
}

} // namespace sim
