// The axes' ticks fall at round values.

#include "sim/outputs/plot.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// span and count go to roundStep; step is the tick spacing expected back.
struct Row {
    const char* name;
    double span;
    int count;
    double step;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class RoundStepTest : public testing::TestWithParam<Row> {};

// Traced from the rows: 41.1 / 5 = 8.22 rounds up to 10, and 7.5 / 6 = 1.25 rounds up to 2. An
// exact quotient such as 1 / 5 = 0.2 is kept as it is.
TEST_P(RoundStepTest, IsOneTwoOrFiveTimesAPowerOfTenNoSmallerThanAskedFor) {
    const Row& row = GetParam();
    EXPECT_DOUBLE_EQ(sim::roundStep(row.span, row.count), row.step);
}

// The ScaleBar rows ask for a single tick, so the step covers the whole span: 1000 stays 1000, and
// 1200 goes up to 2000.
const Row rows[] = {
    {"Share", 1.0, 5, 0.2},
    {"Sink", 41.1, 5, 10.0},
    {"Seconds", 7.5, 6, 2.0},
    {"Height", 300.0, 5, 100.0},
    {"Small", 0.03, 3, 0.01},
    {"ScaleBarExact", 1000.0, 1, 1000.0},
    {"ScaleBarUp", 1200.0, 1, 2000.0},
};

INSTANTIATE_TEST_SUITE_P(Rows, RoundStepTest, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
