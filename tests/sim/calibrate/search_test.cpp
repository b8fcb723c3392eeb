// calibrate's search over analytic objectives, no world: it must find the least
// error from the defaults, past plateaus and through the readings, in
// milliseconds, so that it runs under the sanitizers too.

#include "sim/calibrate/search.h"

#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Error = std::function<double(const std::vector<double>& shares, const std::string& choice)>;

double squaredDistance(const std::vector<double>& shares, const std::vector<double>& target) {
    double sum = 0.0;
    for (std::size_t i = 0; i < shares.size(); ++i) {
        sum += (shares[i] - target[i]) * (shares[i] - target[i]);
    }
    return sum;
}

struct SearchCase {
    const char* name;
    std::vector<double> start;
    std::vector<std::string> choices; // one reading's, its default first; none for no reading
    Error error;
    std::vector<double> shares;
    std::string choice;
};

// ctest lists each case by its name rather than its bytes.
void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.name; }

const std::vector<SearchCase> cases{
    {"OneNumberInsideItsRange",
     {0.5},
     {},
     [](const auto& shares, const auto&) { return 40.0 * squaredDistance(shares, {0.23}); },
     {0.23},
     ""},
    {"NumbersAtTheEdgesOfTheirRanges",
     {0.5, 0.5},
     {},
     [](const auto& shares, const auto&) {
         return 40.0 * squaredDistance(shares, {0.0, 1.0});
     },
     {0.0, 1.0},
     ""},
    {"AReadingAlone",
     {},
     {"default", "other", "best"},
     [](const auto&, const auto& choice) { return choice == "best" ? 1.0 : 2.0; },
     {},
     "best"},
    // The other reading is flat until the first number is far from its default:
    // a search from the defaults alone stalls there.
    {"AReadingThatPaysOnlyFarFromTheDefaults",
     {0.5, 0.5},
     {"default", "far"},
     [](const auto& shares, const auto& choice) {
         if (choice == "far") {
             return shares[0] > 0.7 ? 3.0 * squaredDistance(shares, {0.85, 0.3}) : 1.5;
         }
         return 1.0 + squaredDistance(shares, {0.5, 0.5});
     },
     {0.85, 0.3},
     "far"},
    {"OnATieTheDefaultReadingStays",
     {0.5},
     {"default", "same"},
     [](const auto& shares, const auto&) { return 40.0 * squaredDistance(shares, {0.6}); },
     {0.6},
     "default"},
    // Better by less than what fits about as well (half a metre): the
    // recordings do not tell the reading apart from its default.
    {"ABarelyBetterReadingStaysAtItsDefault",
     {0.5},
     {"default", "barely"},
     [](const auto& shares, const auto& choice) {
         return (choice == "barely" ? 0.9 : 1.2) + 40.0 * squaredDistance(shares, {0.6});
     },
     {0.6},
     "default"},
};

class SearchTest : public testing::TestWithParam<SearchCase> {};

TEST_P(SearchTest, FindsTheLeastError) {
    const SearchCase& c = GetParam();
    std::vector<std::vector<std::string>> readings;
    if (!c.choices.empty()) {
        readings.push_back(c.choices);
    }
    const sim::GuessPoint best = sim::searchGuesses(
        c.start, readings, [&](const std::vector<sim::GuessPoint>& points, std::size_t) {
            std::vector<double> errors;
            for (const sim::GuessPoint& point : points) {
                errors.push_back(
                    c.error(point.shares, point.choices.empty() ? "" : point.choices[0]));
            }
            return errors;
        });
    ASSERT_EQ(best.shares.size(), c.shares.size());
    for (std::size_t i = 0; i < c.shares.size(); ++i) {
        EXPECT_NEAR(best.shares[i], c.shares[i], 0.01) << "number " << i;
    }
    EXPECT_EQ(best.choices.empty() ? "" : best.choices[0], c.choice);
    EXPECT_DOUBLE_EQ(best.error, c.error(best.shares, c.choice));
}

INSTANTIATE_TEST_SUITE_P(Calibrate, SearchTest, testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
