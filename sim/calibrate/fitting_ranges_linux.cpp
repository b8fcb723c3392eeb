#include "sim/calibrate/fitting_ranges.h"

#include <optional>

namespace sim {
namespace {

// From the fit each way, steps that double from this share of the range until
// one fits worse, then the edge narrowed by halving the gap between the last
// step within and the first beyond: the edge to within a sixteenth of the
// last step.
constexpr double firstRangeStep = 1.0 / 1024.0;
constexpr int edgeHalvings = 4;

// Below a number's fit or above it: the farthest offset (in shares of the
// range) known to fit, and the nearest known not to.
struct Edge {
    std::size_t number = 0;
    double direction = 1.0;
    double within = 0.0;
    std::optional<double> beyond;
};

} // namespace

std::vector<ShareRange> fittingRanges(const std::vector<double>& best, double limit,
                                      const SharesObjective& errors) {
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < best.size(); ++i) {
        edges.push_back({i, -1.0, 0.0, {}});
        edges.push_back({i, 1.0, 0.0, {}});
    }
    const auto pointAt = [&](const Edge& edge, double offset) {
        std::vector<double> shares = best;
        shares[edge.number] += edge.direction * offset;
        return shares;
    };
    // Outward: doubling steps, the last one the range's end.
    std::vector<std::vector<double>> steps;
    std::vector<std::vector<double>> batch;
    for (const Edge& edge : edges) {
        const double room = edge.direction > 0.0 ? 1.0 - best[edge.number] : best[edge.number];
        steps.emplace_back();
        for (double offset = firstRangeStep; offset < room; offset *= 2.0) {
            steps.back().push_back(offset);
        }
        if (room > 0.0) {
            steps.back().push_back(room);
        }
        for (double offset : steps.back()) {
            batch.push_back(pointAt(edge, offset));
        }
    }
    std::vector<double> found = errors(batch);
    std::size_t next = 0;
    for (std::size_t e = 0; e < edges.size(); ++e) {
        for (double offset : steps[e]) {
            const double error = found[next++];
            if (edges[e].beyond) {
                continue;
            }
            if (error <= limit) {
                edges[e].within = offset;
            } else {
                edges[e].beyond = offset;
            }
        }
    }
    std::vector<Edge*> open;
    for (Edge& edge : edges) {
        if (edge.beyond) {
            open.push_back(&edge);
        }
    }
    for (int halving = 0; halving < edgeHalvings && !open.empty(); ++halving) {
        batch.clear();
        for (const Edge* edge : open) {
            batch.push_back(pointAt(*edge, (edge->within + *edge->beyond) / 2.0));
        }
        found = errors(batch);
        for (std::size_t e = 0; e < open.size(); ++e) {
            const double middle = (open[e]->within + *open[e]->beyond) / 2.0;
            (found[e] <= limit ? open[e]->within : *open[e]->beyond) = middle;
        }
    }
    std::vector<ShareRange> ranges(best.size());
    for (const Edge& edge : edges) {
        ShareRange& range = ranges[edge.number];
        (edge.direction < 0.0 ? range.from : range.to) =
            best[edge.number] + edge.direction * edge.within;
    }
    return ranges;
}

} // namespace sim
