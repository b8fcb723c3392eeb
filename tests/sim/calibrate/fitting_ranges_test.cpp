// What fits about as well, over analytic errors whose edges are known: each
// number's range reaches to within a sixteenth of where its error crosses the
// limit (or of a 1024th of its range, the first step out, when it crosses
// closer), never past it, each way apart, and to the end of the range where
// the error never crosses; every edge it reports away from the fit was asked
// for and fits.

#include "sim/calibrate/fitting_ranges.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A bowl around the fit: the error grows with the square of the distance from
// it, at its own steepness below and above for each number (0: flat).
struct Bowl {
    std::vector<double> best;
    std::vector<double> below;
    std::vector<double> above;

    double at(const std::vector<double>& shares) const {
        double error = base;
        for (std::size_t i = 0; i < shares.size(); ++i) {
            const double off = shares[i] - best[i];
            const double steep = off < 0.0 ? below[i] : above[i];
            error += steep * off * steep * off;
        }
        return error;
    }
    // How far from the fit the error, one number alone moved at `steep`,
    // reaches the limit; nullopt where it never does.
    static std::optional<double> crossing(double steep) {
        if (steep == 0.0) {
            return std::nullopt;
        }
        return std::sqrt(margin) / steep;
    }

    static constexpr double base = 3.0;
    static constexpr double margin = 0.04;
};

struct Row {
    const char* name;
    Bowl bowl;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class FittingRanges : public testing::TestWithParam<Row> {};

TEST_P(FittingRanges, ReachToWhereTheErrorCrossesTheLimit) {
    const Bowl& bowl = GetParam().bowl;
    const double limit = Bowl::base + Bowl::margin;
    std::vector<std::vector<double>> asked;
    const std::vector<sim::ShareRange> ranges =
        sim::fittingRanges(bowl.best, limit, [&](const std::vector<std::vector<double>>& points) {
            std::vector<double> errors;
            for (const std::vector<double>& point : points) {
                asked.push_back(point);
                errors.push_back(bowl.at(point));
            }
            return errors;
        });
    ASSERT_EQ(ranges.size(), bowl.best.size());
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const struct {
            const char* way;
            double edge;
            double steep;
            double room;
        } ways[] = {{"below", bowl.best[i] - ranges[i].from, bowl.below[i], bowl.best[i]},
                    {"above", ranges[i].to - bowl.best[i], bowl.above[i], 1.0 - bowl.best[i]}};
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message() << "number " << i << ", " << way.way);
            const double crossing = Bowl::crossing(way.steep).value_or(way.room);
            const double reach = std::min(crossing, way.room);
            EXPECT_LE(way.edge, reach + 1e-12);
            EXPECT_GE(way.edge, reach - std::max(reach, 1.0 / 1024.0) / 16.0 - 1e-12);
        }
        for (const double edge : {ranges[i].from, ranges[i].to}) {
            if (edge == bowl.best[i]) {
                continue; // the fit itself, which the search found
            }
            std::vector<double> point = bowl.best;
            point[i] = edge;
            EXPECT_NE(std::find(asked.begin(), asked.end(), point), asked.end())
                << "number " << i << " at " << edge << " was never asked for";
            EXPECT_LE(bowl.at(point), limit) << "number " << i << " at " << edge;
        }
    }
}

const Row rows[] = {
    // sqrt(0.04) = 0.2: at steepness 1 the error crosses 0.2 from the fit.
    {"TheSameBothWays", {{0.5}, {1.0}, {1.0}}},
    {"SteepBelowGentleAbove", {{0.3}, {4.0}, {0.5}}},
    {"FlatAboveToTheRangesEnd", {{0.3}, {2.0}, {0.0}}},
    {"FittedAtTheRangesStart", {{0.0}, {1.0}, {1.0}}},
    {"FittedAtTheRangesEnd", {{1.0}, {1.0}, {1.0}}},
    // Worse within the first step: the range hardly leaves the fit.
    {"PinnedTight", {{0.6}, {5000.0}, {5000.0}}},
    // Each number's range with the others at their fit, not at one another's edges.
    {"ThreeNumbersEachItsOwn", {{0.2, 0.5, 0.9}, {1.0, 8.0, 0.5}, {2.0, 0.0, 1.0}}},
};

INSTANTIATE_TEST_SUITE_P(Bowls, FittingRanges, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
