#include "sim/calibrate/calibrate.h"
#include "sim/calibrate/calibration_report.h"
#include "sim/calibrate/world_errors.h"
#include "sim/compare/recorded_start.h"
#include "sim/replay/recording_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlopt.hpp>

namespace sim {
namespace {

// How far either side of its default each guess is tried when screening, as a
// share of its range.
constexpr double screenShare = 0.25;
// Points across each fitted guess's range when finding what fits about as well.
constexpr int rangePoints = 17;
// The search: points across each range in the first scan and across two of
// its steps in the second, then the polish: when to stop (in shares of each
// range and in metres) and how many runs it may take per guess.
constexpr int firstScanPoints = 21;
constexpr int finerScanPoints = 9;
constexpr int wholeRangePasses = 2;
constexpr int scanPasses = 4;
constexpr double stepTolerance = 1e-4;
constexpr double errorTolerance = 1e-3;
constexpr int polishEvaluations = 20;

std::string text(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

double defaultNumber(const NumberGuess& guess) { return defaultValue(guess); }

// Shares of a range go by ratio: every guess is a rate, a time or a gain, whose
// effect doubles with it, so a scan tries as many values under the default as
// over it.
double shareOf(const NumberGuess& guess, double value) {
    return std::log(value / guess.low) / std::log(guess.high / guess.low);
}

double valueAt(const NumberGuess& guess, double share) {
    return guess.low * std::pow(guess.high / guess.low, std::clamp(share, 0.0, 1.0));
}

std::vector<FitRecording> loadRecordings(const std::vector<std::filesystem::path>& files) {
    std::vector<FitRecording> recordings;
    for (const std::filesystem::path& file : files) {
        try {
            const Recording recording = readRecording(file);
            FlightReads game = readFlight(recording);
            // Refused here, before anything is written, if the world cannot start it.
            scenarioFromRecording(game, recording.configuration, file.filename().string());
            recordings.push_back(
                {file.filename().string(), std::move(game), recording.configuration});
        } catch (const RecordingError& error) {
            throw RefusedRecording(file, error.what());
        } catch (const StartError& error) {
            throw RefusedRecording(file, error.what());
        }
    }
    return recordings;
}

Settings with(Settings settings, std::string_view name, std::string value) {
    settings.push_back({std::string(name), std::move(value)});
    return settings;
}

// Which guesses change the error at all, from one batch of runs.
void screen(const std::vector<FitRecording>& recordings, const std::filesystem::path& scratch,
            Calibration& calibration) {
    std::vector<Settings> batch{Settings{}};
    for (const NumberGuess& guess : numberGuesses()) {
        const double middle = shareOf(guess, defaultNumber(guess));
        batch.push_back(with({}, guess.name, text(valueAt(guess, middle - screenShare))));
        batch.push_back(with({}, guess.name, text(valueAt(guess, middle + screenShare))));
    }
    for (const ReadingGuess& reading : readingGuesses()) {
        for (std::string_view choice : reading.choices) {
            batch.push_back(with({}, reading.name, std::string(choice)));
        }
    }
    const std::vector<double> errors = worldErrors(recordings, batch, scratch);
    calibration.before = errors[0];
    std::size_t at = 1;
    for (const NumberGuess& guess : numberGuesses()) {
        const bool moves = std::abs(errors[at] - errors[0]) > screenMetres ||
                           std::abs(errors[at + 1] - errors[0]) > screenMetres;
        at += 2;
        (moves ? calibration.numbers : calibration.unconstrained)
            .push_back({guess, defaultNumber(guess), defaultNumber(guess), {}, {}});
    }
    for (const ReadingGuess& reading : readingGuesses()) {
        bool moves = false;
        for (std::size_t choice = 0; choice < reading.choices.size(); ++choice) {
            moves = moves || std::abs(errors[at + choice] - errors[0]) > screenMetres;
        }
        at += reading.choices.size();
        const std::string fallback(reading.choices.front());
        if (moves) {
            calibration.readings.push_back({reading, fallback, fallback});
        } else {
            calibration.unconstrainedReadings.push_back({reading, fallback, fallback});
        }
    }
}

Settings settingsOf(const Calibration& calibration, const std::vector<double>& shares,
                    const std::vector<std::string>& choices) {
    Settings settings;
    for (std::size_t i = 0; i < calibration.numbers.size(); ++i) {
        const NumberGuess& guess = calibration.numbers[i].guess;
        settings.push_back({std::string(guess.name), text(valueAt(guess, shares[i]))});
    }
    for (std::size_t i = 0; i < calibration.readings.size(); ++i) {
        settings.push_back({std::string(calibration.readings[i].guess.name), choices[i]});
    }
    return settings;
}

// Where the search stands: each constrained number as a share of its range,
// each constrained reading's choice, and the error there.
struct Point {
    std::vector<double> shares;
    std::vector<std::string> choices;
    double error = 0.0;
};

// A recording's error moves in cliffs as well as slopes (a slightly different
// sink can change which leg the plugin flies), so a search from the defaults
// alone stalls on a plateau. First each guess in turn is scanned across its
// range with the others where they stand, each scan one batch of runs side by
// side; a second pass scans a step either side, finer; then NLopt's BOBYQA
// polishes the numbers from there.
Point search(const std::vector<FitRecording>& recordings, const std::filesystem::path& scratch,
             const Calibration& calibration, Point point) {
    const auto errorAt = [&](const std::vector<double>& shares,
                             const std::vector<std::string>& choices) {
        return worldErrors(recordings, {settingsOf(calibration, shares, choices)}, scratch)[0];
    };
    point.error = errorAt(point.shares, point.choices);
    double span = 1.0;
    int points = firstScanPoints;
    for (int pass = 0; pass < scanPasses; ++pass) {
        for (std::size_t i = 0; i < point.shares.size(); ++i) {
            const bool whole = pass < wholeRangePasses;
            const double from = whole ? 0.0 : std::max(0.0, point.shares[i] - span / 2.0);
            const double to = whole ? 1.0 : std::min(1.0, point.shares[i] + span / 2.0);
            std::vector<double> tried;
            std::vector<Settings> batch;
            for (int step = 0; step < points; ++step) {
                std::vector<double> shares = point.shares;
                shares[i] = from + (to - from) * step / (points - 1);
                tried.push_back(shares[i]);
                batch.push_back(settingsOf(calibration, shares, point.choices));
            }
            const std::vector<double> errors = worldErrors(recordings, batch, scratch);
            const auto best = std::min_element(errors.begin(), errors.end());
            if (*best < point.error) {
                point.error = *best;
                point.shares[i] = tried[static_cast<std::size_t>(best - errors.begin())];
            }
        }
        for (std::size_t i = 0; i < point.choices.size(); ++i) {
            std::vector<Settings> batch;
            const std::vector<std::string_view>& choices = calibration.readings[i].guess.choices;
            for (std::string_view choice : choices) {
                std::vector<std::string> tried = point.choices;
                tried[i] = std::string(choice);
                batch.push_back(settingsOf(calibration, point.shares, tried));
            }
            const std::vector<double> errors = worldErrors(recordings, batch, scratch);
            const auto best = std::min_element(errors.begin(), errors.end());
            if (*best < point.error) {
                point.error = *best;
                point.choices[i] =
                    std::string(choices[static_cast<std::size_t>(best - errors.begin())]);
            }
        }
        if (pass + 1 >= wholeRangePasses) {
            span = 2.0 * span / (points - 1);
            points = finerScanPoints;
        }
    }
    if (point.shares.empty()) {
        return point;
    }
    const unsigned count = static_cast<unsigned>(point.shares.size());
    nlopt::opt optimiser(nlopt::LN_BOBYQA, count);
    optimiser.set_lower_bounds(std::vector<double>(count, 0.0));
    optimiser.set_upper_bounds(std::vector<double>(count, 1.0));
    optimiser.set_initial_step(span / 2.0);
    optimiser.set_xtol_abs(stepTolerance);
    optimiser.set_ftol_abs(errorTolerance);
    optimiser.set_maxeval(polishEvaluations * static_cast<int>(count));
    const auto polished = [&](const std::vector<double>& shares) {
        return errorAt(shares, point.choices);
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

// For each fitted number, the values across its range (the others at their
// fit) whose error is within what fits about as well of the best.
void findRanges(const std::vector<FitRecording>& recordings, const std::filesystem::path& scratch,
                Calibration& calibration, const std::vector<double>& best,
                const std::vector<std::string>& choices) {
    std::vector<Settings> batch;
    for (std::size_t i = 0; i < calibration.numbers.size(); ++i) {
        for (int point = 0; point < rangePoints; ++point) {
            std::vector<double> shares = best;
            shares[i] = static_cast<double>(point) / (rangePoints - 1);
            batch.push_back(settingsOf(calibration, shares, choices));
        }
    }
    const std::vector<double> errors = worldErrors(recordings, batch, scratch);
    const double limit = aboutAsWell(calibration.after);
    for (std::size_t i = 0; i < calibration.numbers.size(); ++i) {
        FittedNumber& number = calibration.numbers[i];
        double low = number.value;
        double high = number.value;
        for (int point = 0; point < rangePoints; ++point) {
            if (errors[i * rangePoints + point] <= limit) {
                const double value =
                    valueAt(number.guess, static_cast<double>(point) / (rangePoints - 1));
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
        number.fitsFrom = low;
        number.fitsTo = high;
    }
}

} // namespace

int calibrateRecordings(const std::vector<std::filesystem::path>& files,
                        const std::filesystem::path& out) {
    const std::vector<FitRecording> recordings = loadRecordings(files);
    std::filesystem::create_directories(out);
    const std::filesystem::path scratch = out / "runs";
    Calibration calibration;
    for (const FitRecording& recording : recordings) {
        calibration.recordings.push_back(
            {recording.name, recording.game.positions.size(), recording.game.vehicle != 0});
    }
    const bool anything =
        std::any_of(recordings.begin(), recordings.end(),
                    [](const FitRecording& r) { return !r.game.positions.empty(); });
    if (anything) {
        screen(recordings, scratch, calibration);
        Point start;
        for (const FittedNumber& number : calibration.numbers) {
            start.shares.push_back(shareOf(number.guess, number.fallback));
        }
        for (const FittedReading& reading : calibration.readings) {
            start.choices.push_back(reading.fallback);
        }
        const Point best = search(recordings, scratch, calibration, start);
        const std::vector<std::string>& bestChoices = best.choices;
        calibration.after = best.error;
        for (std::size_t i = 0; i < calibration.numbers.size(); ++i) {
            calibration.numbers[i].value = valueAt(calibration.numbers[i].guess, best.shares[i]);
        }
        for (std::size_t i = 0; i < calibration.readings.size(); ++i) {
            calibration.readings[i].value = bestChoices[i];
        }
        findRanges(recordings, scratch, calibration, best.shares, bestChoices);
    } else {
        for (const NumberGuess& guess : numberGuesses()) {
            calibration.unconstrained.push_back(
                {guess, defaultNumber(guess), defaultNumber(guess), {}, {}});
        }
        for (const ReadingGuess& reading : readingGuesses()) {
            const std::string fallback(reading.choices.front());
            calibration.unconstrainedReadings.push_back({reading, fallback, fallback});
        }
    }
    std::filesystem::remove_all(scratch);
    writeAssumptionsJson(out / "assumptions.json", calibration);
    writeCalibrationReport(out / "calibration.md", calibration);
    std::printf("%s", describeCalibration(calibration).c_str());
    std::printf("  %-16s %s\n  %-16s %s\n", "assumptions.json",
                (out / "assumptions.json").string().c_str(), "calibration.md",
                (out / "calibration.md").string().c_str());
    return 0;
}

} // namespace sim
