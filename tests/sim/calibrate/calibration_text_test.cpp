// What calibrate tells its user: each fitted number with the stretch that fits
// about as well, or "-" where one end of it is unknown; a reading with its
// default; how many guesses the recordings leave alone; and a warning first
// when one recording's error stands far above the others'.

#include "sim/calibrate/calibration_report.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A fitted planeVerticalResponse whose default prints as 1; from and to are the ends of the
// stretch that fits about as well, either of which may be unknown.
sim::FittedNumber number(std::optional<double> from, std::optional<double> to) {
    return {{"planeVerticalResponse", 0.01, 60.0, 1.0}, 0.4, 1.0, from, to};
}

// Two recordings of small error at the fit, with the error before and after fitting, which print
// as 1267.90 m and 0.22 m.
sim::Calibration fitted(std::vector<sim::FittedNumber> numbers) {
    sim::Calibration calibration;
    calibration.recordings = {{"a.vrec", 400, true, 60, 0.3}, {"b.vrec", 300, true, 30, 0.4}};
    calibration.numbers = std::move(numbers);
    calibration.before = 1267.9;
    calibration.after = 0.22;
    return calibration;
}

// said must each appear somewhere in the text, unsaid nowhere; both are matched as substrings.
struct Row {
    const char* name;
    sim::Calibration calibration;
    std::vector<std::string> said;
    std::vector<std::string> unsaid;
};

// Lets googletest name a failing row by its name instead of dumping its bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class CalibrationText : public testing::TestWithParam<Row> {};

TEST_P(CalibrationText, SaysWhatWasFittedAndHowFirmly) {
    const std::string text = sim::describeCalibration(GetParam().calibration);
    for (const std::string& line : GetParam().said) {
        EXPECT_NE(text.find(line), std::string::npos) << "no \"" << line << "\" in\n" << text;
    }
    for (const std::string& line : GetParam().unsaid) {
        EXPECT_EQ(text.find(line), std::string::npos) << "\"" << line << "\" in\n" << text;
    }
}

// No fitted numbers, so no stretch may be printed; two unconstrained numbers and one unconstrained
// reading make the 3 guesses left alone.
sim::Calibration withReadingAndUnconstrained() {
    sim::Calibration calibration = fitted({});
    calibration.readings = {
        {{"parkInAir", {"settle", "waitForGround"}}, "waitForGround", "settle"}};
    calibration.unconstrained = {number(std::nullopt, std::nullopt),
                                 number(std::nullopt, std::nullopt)};
    calibration.unconstrainedReadings = {{{"spawnGear", {"down", "up"}}, "down", "down"}};
    return calibration;
}

// Raising b.vrec's error at the fit to 25 m, far above a.vrec's, makes calibrate warn that the
// recordings disagree.
sim::Calibration disagreeing() {
    sim::Calibration calibration = fitted({number(0.38, 0.42)});
    calibration.recordings[1].errorAtFit = 25.0;
    return calibration;
}

// The NoUpperEnd and NoLowerEnd rows show that a stretch missing either end prints as "-", never
// as half a range.
const Row rows[] = {
    {"ARangeBothWays",
     fitted({number(0.38, 0.42)}),
     {"position error: 1267.90 m at the defaults, 0.22 m fitted\n",
      "(fits about as well: 0.38 to 0.42; default 1)"},
     {"warning", "not constrained"}},
    {"NoUpperEnd",
     fitted({number(0.38, std::nullopt)}),
     {"(fits about as well: -; default 1)"},
     {}},
    {"NoLowerEnd",
     fitted({number(std::nullopt, 0.42)}),
     {"(fits about as well: -; default 1)"},
     {}},
    {"AReadingAndWhatIsLeftAlone",
     withReadingAndUnconstrained(),
     {"waitForGround  (default settle)\n",
      "3 guesses not constrained by these recordings, left at their defaults"},
     {"fits about as well"}},
    {"OneRecordingFarOff",
     disagreeing(),
     {"warning: the recordings disagree: at the fit b.vrec is 25.00 m off"},
     {}},
};

// Each row's name becomes its test's name, so names must be plain identifiers.
INSTANTIATE_TEST_SUITE_P(Rows, CalibrationText, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CalibrationText, TheWarningComesFirst) {
    // rfind from position 0 matches only at the start, so this holds only if the warning opens the
    // text.
    EXPECT_EQ(sim::describeCalibration(disagreeing()).rfind("warning: ", 0), 0U);
}

} // namespace
