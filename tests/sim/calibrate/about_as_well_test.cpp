// What fits about as well as the best fit: within half a metre of its error,
// or within 5 % of it once that is more.

#include "sim/calibrate/calibration_report.h"

#include <gtest/gtest.h>

namespace {

TEST(AboutAsWell, HalfAMetreOrAShareOfTheBestError) {
    struct Row {
        double best, within;
    };
    const Row rows[] = {{0.0, 0.5}, {4.0, 4.5}, {10.0, 10.5}, {20.0, 21.0}, {100.0, 105.0}};
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(sim::aboutAsWell(row.best), row.within) << row.best;
    }
}

} // namespace
