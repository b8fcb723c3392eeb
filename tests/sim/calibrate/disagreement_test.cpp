// calibrate warns, and exits with 1, when one recording's own error at the
// fit stands far above every other's: the fit then suits none of them.

#include "sim/calibrate/calibration_report.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

struct Row {
    const char* name;
    std::vector<double> errors; // each recording's own error at the fit
    std::optional<std::size_t> disagreeing;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class Disagreement : public testing::TestWithParam<Row> {};

TEST_P(Disagreement, NamesTheRecordingFarAboveTheOthers) {
    std::vector<sim::CalibratedRecording> recordings;
    for (const double error : GetParam().errors) {
        recordings.push_back({"r.vrec", 100, true, 60, error});
    }
    EXPECT_EQ(sim::disagreeingRecording(recordings), GetParam().disagreeing);
}

const Row rows[] = {
    {"OneRecordingAlone", {40.0}, std::nullopt},
    {"AlikeErrors", {1.2, 0.9, 1.4}, std::nullopt},
    {"OneFarAbove", {0.8, 25.0, 1.1}, 1},
    {"FarAboveTheFirst", {12.0, 1.0}, 0},
    // Three times the next, but within 2 m of it: sub-metre noise, no warning.
    {"SmallInMetres", {0.4, 1.5}, std::nullopt},
    // Two recordings far above a third agree with each other: no one stands out.
    {"TwoAlikeAboveAThird", {20.0, 1.0, 18.0}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Rows, Disagreement, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
