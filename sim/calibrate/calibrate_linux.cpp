#include "sim/assumptions/world_settings.h"
#include "sim/calibrate/calibrate.h"
#include "sim/calibrate/calibration_report.h"
#include "sim/calibrate/fitting_ranges.h"
#include "sim/calibrate/search.h"
#include "sim/calibrate/world_errors.h"
#include "sim/flight/recorded_start.h"
#include "sim/outputs/run_folder.h"
#include "sim/process/progress.h"
#include "sim/recording/recording_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sim {
namespace {

// How far either side of its default each guess is tried when screening, as a
// share of its range.
constexpr double screenShare = 0.25;

// Shares of a range go by ratio: every guess is a rate, a time or a gain, whose
// effect doubles with it, so a scan tries as many values under the default as
// over it.
double shareOf(const NumberGuess& guess, double value) {
    return std::log(value / guess.low) / std::log(guess.high / guess.low);
}

double valueAt(const NumberGuess& guess, double share) {
    return guess.low * std::pow(guess.high / guess.low, std::clamp(share, 0.0, 1.0));
}

} // namespace

ScreeningValues screeningValues(const NumberGuess& guess) {
    const double middle = shareOf(guess, guess.defaultValue);
    return {valueAt(guess, middle - screenShare), valueAt(guess, middle + screenShare)};
}

std::vector<FitRecording>
loadCalibrationRecordings(const std::vector<std::filesystem::path>& files) {
    std::vector<FitRecording> recordings;
    for (const std::filesystem::path& file : files) {
        try {
            const Recording recording = readRecording(file);
            FlightReads game = readFlight(recording);
            // Refused here, before anything is written, if the world cannot start it.
            scenarioFromRecording(game, recording.configuration, file.filename().string(),
                                  recordedFramesPerSecond(game));
            recordings.push_back({file.filename().string(), std::move(game),
                                  recording.configuration, tornBlockNote(file, recording)});
        } catch (const RecordingError& error) {
            throw error.naming(file);
        }
    }
    return recordings;
}

namespace {

Settings with(Settings settings, std::string_view name, std::string value) {
    settings.push_back({std::string(name), std::move(value)});
    return settings;
}

// Which guesses change the error at all. Two guesses can matter only
// together (how a park task treats a plane in the air decides nothing when
// the plane is wrecked before it gets there), so besides each guess moved
// alone, every other choice of each reading is tried at each number's
// screening points: one batch of runs.
void screen(const std::vector<FitRecording>& recordings, const std::filesystem::path& scratch,
            Calibration& calibration) {
    std::vector<Settings> numberPoints; // two a guess, below and above its default
    for (const NumberGuess& guess : numberGuesses()) {
        const ScreeningValues values = screeningValues(guess);
        numberPoints.push_back(with({}, guess.name, numberText(values.below)));
        numberPoints.push_back(with({}, guess.name, numberText(values.above)));
    }
    std::vector<Settings> readingPoints; // each reading's choices but its default
    std::vector<std::size_t> readingOf;
    const std::vector<ReadingGuess> readings = readingGuesses();
    for (std::size_t reading = 0; reading < readings.size(); ++reading) {
        for (std::size_t choice = 1; choice < readings[reading].choices.size(); ++choice) {
            readingPoints.push_back(
                with({}, readings[reading].name, std::string(readings[reading].choices[choice])));
            readingOf.push_back(reading);
        }
    }
    std::vector<Settings> batch{Settings{}};
    batch.insert(batch.end(), numberPoints.begin(), numberPoints.end());
    batch.insert(batch.end(), readingPoints.begin(), readingPoints.end());
    for (const Settings& number : numberPoints) {
        for (const Settings& reading : readingPoints) {
            batch.push_back(with(number, reading.front().name, reading.front().value));
        }
    }
    const std::vector<double> errors = worldErrors(recordings, batch, scratch);
    calibration.before = errors[0];
    const auto numberError = [&](std::size_t n) { return errors[1 + n]; };
    const auto readingError = [&](std::size_t r) { return errors[1 + numberPoints.size() + r]; };
    const auto bothError = [&](std::size_t n, std::size_t r) {
        return errors[1 + numberPoints.size() + readingPoints.size() + n * readingPoints.size() +
                      r];
    };
    const auto apart = [](double a, double b) { return std::abs(a - b) > screenMetres; };
    std::vector<bool> numberMoves(numberGuesses().size(), false);
    std::vector<bool> readingMoves(readings.size(), false);
    for (std::size_t n = 0; n < numberPoints.size(); ++n) {
        numberMoves[n / 2] = numberMoves[n / 2] || apart(numberError(n), errors[0]);
        for (std::size_t r = 0; r < readingPoints.size(); ++r) {
            readingMoves[readingOf[r]] = readingMoves[readingOf[r]] ||
                                         apart(readingError(r), errors[0]) ||
                                         apart(bothError(n, r), numberError(n));
            numberMoves[n / 2] = numberMoves[n / 2] || apart(bothError(n, r), readingError(r));
        }
    }
    for (std::size_t g = 0; g < numberGuesses().size(); ++g) {
        const NumberGuess& guess = numberGuesses()[g];
        (numberMoves[g] ? calibration.numbers : calibration.unconstrained)
            .push_back({guess, guess.defaultValue, guess.defaultValue, {}, {}});
    }
    for (std::size_t reading = 0; reading < readings.size(); ++reading) {
        const std::string fallback(readings[reading].choices.front());
        (readingMoves[reading] ? calibration.readings : calibration.unconstrainedReadings)
            .push_back({readings[reading], fallback, fallback});
    }
}

Settings settingsOf(const Calibration& calibration, const std::vector<double>& shares,
                    const std::vector<std::string>& choices) {
    Settings settings;
    for (std::size_t i = 0; i < calibration.numbers.size(); ++i) {
        const NumberGuess& guess = calibration.numbers[i].guess;
        settings.push_back({std::string(guess.name), numberText(valueAt(guess, shares[i]))});
    }
    for (std::size_t i = 0; i < calibration.readings.size(); ++i) {
        settings.push_back({std::string(calibration.readings[i].guess.name), choices[i]});
    }
    return settings;
}

// The search's objective: each point's error with the recordings flown in the
// world, each polish's runs in a scratch folder of its own.
GuessPoint search(const std::vector<FitRecording>& recordings, const std::filesystem::path& scratch,
                  const Calibration& calibration, const std::vector<double>& start) {
    std::vector<std::vector<std::string>> readingChoices;
    for (const FittedReading& reading : calibration.readings) {
        readingChoices.emplace_back(reading.guess.choices.begin(), reading.guess.choices.end());
    }
    return searchGuesses(
        start, readingChoices, [&](const std::vector<GuessPoint>& points, std::size_t lane) {
            std::vector<Settings> batch;
            batch.reserve(points.size());
            for (const GuessPoint& point : points) {
                batch.push_back(settingsOf(calibration, point.shares, point.choices));
            }
            return worldErrors(recordings, batch,
                               lane == 0 ? scratch
                                         : scratch / ("polish-" + std::to_string(lane - 1)));
        });
}

// For each fitted number, the values around its fit (the others at their fit)
// whose error stays within what fits about as well.
void findRanges(const std::vector<FitRecording>& recordings, const std::filesystem::path& scratch,
                Calibration& calibration, const std::vector<double>& best,
                const std::vector<std::string>& choices) {
    const std::vector<ShareRange> ranges = fittingRanges(
        best, aboutAsWell(calibration.after), [&](const std::vector<std::vector<double>>& points) {
            std::vector<Settings> batch;
            batch.reserve(points.size());
            for (const std::vector<double>& shares : points) {
                batch.push_back(settingsOf(calibration, shares, choices));
            }
            return worldErrors(recordings, batch, scratch);
        });
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        FittedNumber& number = calibration.numbers[i];
        number.fitsFrom = valueAt(number.guess, ranges[i].from);
        number.fitsTo = valueAt(number.guess, ranges[i].to);
    }
}

} // namespace

ExitStatus calibrateRecordings(const std::vector<FitRecording>& recordings,
                               const std::filesystem::path& out) {
    // The world's runs go in a folder made afresh for them, removed at the end.
    const WorkFolder work(out, ".calibrate-runs");
    const std::filesystem::path& scratch = work.path();
    Calibration calibration;
    for (const FitRecording& recording : recordings) {
        calibration.recordings.push_back({recording.name, recording.game.positions.size(),
                                          recording.game.vehicle != 0,
                                          recordedFramesPerSecond(recording.game), std::nullopt});
    }
    const bool anything =
        std::any_of(recordings.begin(), recordings.end(),
                    [](const FitRecording& r) { return !r.game.positions.empty(); });
    if (anything) {
        // Its scans run in many batches of unknown number: one count of them all.
        const WholeJobProgress progress(0);
        screen(recordings, scratch, calibration);
        std::vector<double> start;
        for (const FittedNumber& number : calibration.numbers) {
            start.push_back(shareOf(number.guess, number.fallback));
        }
        const GuessPoint best = search(recordings, scratch, calibration, start);
        const std::vector<std::string>& bestChoices = best.choices;
        calibration.after = best.error;
        for (std::size_t i = 0; i < calibration.numbers.size(); ++i) {
            calibration.numbers[i].value = valueAt(calibration.numbers[i].guess, best.shares[i]);
        }
        for (std::size_t i = 0; i < calibration.readings.size(); ++i) {
            calibration.readings[i].value = bestChoices[i];
        }
        findRanges(recordings, scratch, calibration, best.shares, bestChoices);
        const std::vector<double> own = errorsByRecording(
            recordings, settingsOf(calibration, best.shares, bestChoices), scratch);
        for (std::size_t i = 0; i < own.size(); ++i) {
            calibration.recordings[i].errorAtFit = own[i];
        }
    } else {
        for (const NumberGuess& guess : numberGuesses()) {
            calibration.unconstrained.push_back(
                {guess, guess.defaultValue, guess.defaultValue, {}, {}});
        }
        for (const ReadingGuess& reading : readingGuesses()) {
            const std::string fallback(reading.choices.front());
            calibration.unconstrainedReadings.push_back({reading, fallback, fallback});
        }
    }
    writeFittedAssumptions(out / "assumptions.json", calibration);
    writeCalibrationReport(out / "calibration.md", calibration);
    std::printf("%s", describeCalibration(calibration).c_str());
    return disagreeingRecording(calibration.recordings) ? ExitStatus::outcome : ExitStatus::done;
}

} // namespace sim
