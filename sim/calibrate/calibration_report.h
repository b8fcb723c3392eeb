#pragma once
// What calibrate found and how it says so: assumptions.json (only the fitted
// guesses: loaded with --assumptions, everything else stays at its default)
// and calibration.md.

#include "sim/calibrate/guesses.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// A guess that moves the error by less than this cannot be told apart by the
// recordings: it is left at its default.
inline constexpr double screenMetres = 0.5;

// What fits about as well as the best: within half a metre of its error, or
// 5 % of it when that is more. Half a metre is the screening's threshold too:
// a change smaller than that the recordings do not tell apart.
double aboutAsWell(double bestError);

struct FittedNumber {
    NumberGuess guess;
    double value = 0.0;
    double fallback = 0.0; // the default
    std::optional<double> fitsFrom;
    std::optional<double> fitsTo;
};

struct FittedReading {
    ReadingGuess guess;
    std::string value;
    std::string fallback;
};

struct CalibratedRecording {
    std::string name;
    std::size_t frames = 0; // with the vehicle's position
    bool vehicle = false;
    int framesPerSecond = 0;          // the rate it was recorded at, which the world flies at
    std::optional<double> errorAtFit; // its own error at the fit, metres, root mean square
};

// Recordings disagree when one's own error at the fit is more than three times
// the next worst one's and more than 2 m above it: no one value of the guesses
// suits them all, and the fit is a compromise that suits none.
inline constexpr double disagreementRatio = 3.0;
inline constexpr double disagreementMetres = 2.0;
// The recording whose error stands so far above the others', if one does.
std::optional<std::size_t> disagreeingRecording(const std::vector<CalibratedRecording>& recordings);

struct Calibration {
    std::vector<CalibratedRecording> recordings;
    std::vector<FittedNumber> numbers;
    std::vector<FittedReading> readings;
    std::vector<FittedNumber> unconstrained; // left at their defaults
    std::vector<FittedReading> unconstrainedReadings;
    double before = 0.0; // metres, root mean square, at the defaults
    double after = 0.0;
};

// Only the fitted guesses, at their fitted values.
void writeFittedAssumptions(const std::filesystem::path& file, const Calibration& calibration);
void writeCalibrationReport(const std::filesystem::path& file, const Calibration& calibration);
std::string describeCalibration(const Calibration& calibration);

} // namespace sim
