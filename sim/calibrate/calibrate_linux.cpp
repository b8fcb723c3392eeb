#include "sim/calibrate/calibrate.h"
#include "sim/calibrate/calibration_report.h"
#include "sim/calibrate/world_errors.h"
#include "sim/compare/recorded_start.h"
#include "sim/outputs/run_folder.h"
#include "sim/process/child_results.h"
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
// Finding what fits about as well: from the fit each way, steps that double from
// this share of the range until one fits worse, then the edge narrowed by
// halving the gap between the last step within and the first beyond.
constexpr double firstRangeStep = 1.0 / 1024.0;
constexpr int edgeHalvings = 4;
// The search: points across each range in the first pass's scan, and across
// two of its steps right after it (and across two of the finer steps in the
// second pass); then the polish: when to stop (in shares of each range and in
// metres) and how many runs it may take per guess.
constexpr int wholeScanPoints = 21;
constexpr int nearScanPoints = 9;
constexpr double stepTolerance = 1e-4;
constexpr double errorTolerance = 1e-3;
constexpr int polishEvaluations = 10;
// A combination of the readings stays in the search while its error is within
// this many times the best one's (and half a metre).
constexpr double keptShare = 2.0;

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

// Which guesses change the error at all. Two guesses can matter only
// together (how a park task treats a plane in the air decides nothing when
// the plane is wrecked before it gets there), so besides each guess moved
// alone, every other choice of each reading is tried at each number's
// screening points: one batch of runs.
void screen(const std::vector<FitRecording>& recordings, const std::filesystem::path& scratch,
            Calibration& calibration) {
    std::vector<Settings> numberPoints; // two a guess, below and above its default
    for (const NumberGuess& guess : numberGuesses()) {
        const double middle = shareOf(guess, defaultNumber(guess));
        numberPoints.push_back(with({}, guess.name, text(valueAt(guess, middle - screenShare))));
        numberPoints.push_back(with({}, guess.name, text(valueAt(guess, middle + screenShare))));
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
            .push_back({guess, defaultNumber(guess), defaultNumber(guess), {}, {}});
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

// Every combination of the constrained readings' choices, the defaults first.
std::vector<std::vector<std::string>> combinations(const Calibration& calibration) {
    std::vector<std::vector<std::string>> all{{}};
    for (const FittedReading& reading : calibration.readings) {
        std::vector<std::vector<std::string>> longer;
        for (const std::vector<std::string>& head : all) {
            for (std::string_view choice : reading.guess.choices) {
                longer.push_back(head);
                longer.back().push_back(std::string(choice));
            }
        }
        all = std::move(longer);
    }
    return all;
}

// The first of the points with the least error.
const Point& bestOf(const std::vector<Point>& points) {
    return *std::min_element(points.begin(), points.end(),
                             [](const Point& a, const Point& b) { return a.error < b.error; });
}

// One guess scanned for every point at once: each point's scan across `span`
// shares around where it stands (the whole range when `whole`), all of them
// one batch of runs side by side.
void scanGuess(const std::vector<FitRecording>& recordings, const std::filesystem::path& scratch,
               const Calibration& calibration, std::vector<Point>& points, std::size_t guess,
               bool whole, double span, int steps) {
    std::vector<double> tried;
    std::vector<Settings> batch;
    for (const Point& point : points) {
        const double from = whole ? 0.0 : std::max(0.0, point.shares[guess] - span / 2.0);
        const double to = whole ? 1.0 : std::min(1.0, point.shares[guess] + span / 2.0);
        for (int step = 0; step < steps; ++step) {
            std::vector<double> shares = point.shares;
            shares[guess] = from + (to - from) * step / (steps - 1);
            tried.push_back(shares[guess]);
            batch.push_back(settingsOf(calibration, shares, point.choices));
        }
    }
    const std::vector<double> errors = worldErrors(recordings, batch, scratch);
    for (std::size_t p = 0; p < points.size(); ++p) {
        const auto first = errors.begin() + static_cast<std::ptrdiff_t>(p) * steps;
        const auto best = std::min_element(first, first + steps);
        if (*best < points[p].error) {
            points[p].error = *best;
            points[p].shares[guess] = tried[static_cast<std::size_t>(best - errors.begin())];
        }
    }
}

// NLopt's BOBYQA from where the scans left a point, its first steps `step`
// shares long.
Point polish(const std::vector<FitRecording>& recordings, const std::filesystem::path& scratch,
             const Calibration& calibration, Point point, double step) {
    const unsigned count = static_cast<unsigned>(point.shares.size());
    nlopt::opt optimiser(nlopt::LN_BOBYQA, count);
    optimiser.set_lower_bounds(std::vector<double>(count, 0.0));
    optimiser.set_upper_bounds(std::vector<double>(count, 1.0));
    optimiser.set_initial_step(step);
    optimiser.set_xtol_abs(stepTolerance);
    optimiser.set_ftol_abs(errorTolerance);
    optimiser.set_maxeval(polishEvaluations * static_cast<int>(count));
    const auto polished = [&](const std::vector<double>& shares) {
        return worldErrors(recordings, {settingsOf(calibration, shares, point.choices)},
                           scratch)[0];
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

// A recording's error moves in cliffs as well as slopes (a slightly different
// sink can change which leg the plugin flies, or wreck the plane), so a search
// from the defaults alone stalls on a plateau, and a reading may only pay off
// with a number moved far from its default. So every combination of the
// readings is searched from the defaults' numbers: each number in turn scanned
// across its range and at once again a step either side, with the others where
// they stand, every combination's scan one batch of runs side by side. The
// second scan comes before the next number moves: left on the coarse step, the
// next numbers would bend to make up for it and lead the search off into a
// hollow beside the true one. After each number, a combination that has fallen
// further behind than keptShare is dropped (it flies another sequence of legs,
// which finer steps do not mend). A second pass scans each number a finer step
// either side; then NLopt's BOBYQA polishes each combination left, each in a
// child process of its own, side by side. The least error wins; on a tie the
// earlier combination, so the defaults' readings stay unless another does
// better.
Point search(const std::vector<FitRecording>& recordings, const std::filesystem::path& scratch,
             const Calibration& calibration, const std::vector<double>& start) {
    std::vector<Point> points;
    std::vector<Settings> batch;
    for (std::vector<std::string>& choices : combinations(calibration)) {
        batch.push_back(settingsOf(calibration, start, choices));
        points.push_back({start, std::move(choices), 0.0});
    }
    const std::vector<double> errors = worldErrors(recordings, batch, scratch);
    for (std::size_t p = 0; p < points.size(); ++p) {
        points[p].error = errors[p];
    }
    // A step of the whole range's scan, and a step of the finer one's.
    const double wholeStep = 1.0 / (wholeScanPoints - 1);
    const double fineStep = 2.0 * wholeStep / (nearScanPoints - 1);
    for (const bool firstPass : {true, false}) {
        for (std::size_t guess = 0; guess < start.size(); ++guess) {
            if (firstPass) {
                scanGuess(recordings, scratch, calibration, points, guess, true, 1.0,
                          wholeScanPoints);
            }
            scanGuess(recordings, scratch, calibration, points, guess, false,
                      2.0 * (firstPass ? wholeStep : fineStep), nearScanPoints);
            const double best = bestOf(points).error;
            std::erase_if(points, [&](const Point& point) {
                return point.error > keptShare * best + screenMetres;
            });
        }
    }
    if (!start.empty()) {
        const auto polished = resultsFromChildren(points.size(), [&](std::size_t p) {
            const Point point = polish(recordings, scratch / ("polish-" + std::to_string(p)),
                                       calibration, points[p], fineStep);
            std::vector<double> answer = point.shares;
            answer.push_back(point.error);
            return answer;
        });
        for (std::size_t p = 0; p < points.size(); ++p) {
            const auto& answer = polished[p];
            if (answer && answer->back() < points[p].error) {
                points[p].shares.assign(answer->begin(), answer->end() - 1);
                points[p].error = answer->back();
            }
        }
    }
    return bestOf(points);
}

// For each fitted number, the values around its fit (the others at their fit)
// whose error stays within what fits about as well: an interval, from the fit
// outward each way to the first value that fits worse. Every value it reports
// was run and fits.
void findRanges(const std::vector<FitRecording>& recordings, const std::filesystem::path& scratch,
                Calibration& calibration, const std::vector<double>& best,
                const std::vector<std::string>& choices) {
    // Per number, below its fit and above: the farthest offset (in shares of
    // the range) known to fit, and the nearest known not to.
    struct Edge {
        std::size_t number = 0;
        double direction = 1.0;
        double within = 0.0;
        std::optional<double> beyond;
    };
    std::vector<Edge> edges;
    for (std::size_t i = 0; i < calibration.numbers.size(); ++i) {
        edges.push_back({i, -1.0, 0.0, {}});
        edges.push_back({i, 1.0, 0.0, {}});
    }
    const double limit = aboutAsWell(calibration.after);
    const auto settingsAt = [&](const Edge& edge, double offset) {
        std::vector<double> shares = best;
        shares[edge.number] += edge.direction * offset;
        return settingsOf(calibration, shares, choices);
    };
    // Outward: doubling steps, the last one the range's end.
    std::vector<std::vector<double>> steps;
    std::vector<Settings> batch;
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
            batch.push_back(settingsAt(edge, offset));
        }
    }
    std::vector<double> errors = worldErrors(recordings, batch, scratch);
    std::size_t next = 0;
    for (std::size_t e = 0; e < edges.size(); ++e) {
        for (double offset : steps[e]) {
            const double error = errors[next++];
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
            batch.push_back(settingsAt(*edge, (edge->within + *edge->beyond) / 2.0));
        }
        errors = worldErrors(recordings, batch, scratch);
        for (std::size_t e = 0; e < open.size(); ++e) {
            const double middle = (open[e]->within + *open[e]->beyond) / 2.0;
            (errors[e] <= limit ? open[e]->within : *open[e]->beyond) = middle;
        }
    }
    for (const Edge& edge : edges) {
        FittedNumber& number = calibration.numbers[edge.number];
        const double value =
            valueAt(number.guess, best[edge.number] + edge.direction * edge.within);
        (edge.direction < 0.0 ? number.fitsFrom : number.fitsTo) = value;
    }
}

} // namespace

int calibrateRecordings(const std::vector<std::filesystem::path>& files,
                        const std::filesystem::path& out) {
    const std::vector<FitRecording> recordings = loadRecordings(files);
    const FolderClaim claim =
        claimOutputFolder(out, "calibrate", {"assumptions.json", "calibration.md"},
                          std::vector<std::filesystem::path>(files.begin(), files.end()));
    // The world's runs go in a folder made afresh for them, removed at the end.
    const WorkFolder work(out, ".calibrate-runs");
    const std::filesystem::path& scratch = work.path();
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
        std::vector<double> start;
        for (const FittedNumber& number : calibration.numbers) {
            start.push_back(shareOf(number.guess, number.fallback));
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
    writeAssumptionsJson(out / "assumptions.json", calibration);
    writeCalibrationReport(out / "calibration.md", calibration);
    std::printf("%s", describeCalibration(calibration).c_str());
    std::printf("  %-16s %s\n  %-16s %s\n", "assumptions.json",
                (out / "assumptions.json").string().c_str(), "calibration.md",
                (out / "calibration.md").string().c_str());
    return 0;
}

} // namespace sim
