/*
 * Turns a finished Calibration into its outputs: a fitted assumptions file, a markdown report and
 * a console summary. disagreeingRecording decides whether one recording's error at the fit stands
 * far above the rest; its answer drives the warning in both the report and the summary.
 * aboutAsWell sets the error a value may reach and still count as fitting about as well, and the
 * report quotes the same margin.
 */
#include "sim/calibrate/calibration_report.h"

#include "sim/assumptions/world_settings.h"
#include "sim/outputs/assumptions_file.h"
#include "sim/outputs/output_file.h"

#include <algorithm>
#include <cstdio>

namespace sim {
namespace {

// Margin above the best error: the larger of a flat half metre and five per cent of the best.
constexpr double aboutAsWellMetres = 0.5;
constexpr double aboutAsWellShare = 0.05;

// A number as calibrate shows it to a reader: four figures.
std::string displayed(double value) {
    // With %.4g, 0.0123456 shows as "0.01235" and 12345.6 as "1.235e+04".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4g", value);
    return buffer;
}

std::string rangeText(const FittedNumber& fitted) {
    // A range is shown only when both ends were found; unconstrained guesses and unfitted runs
    // have neither.
    if (!fitted.fitsFrom || !fitted.fitsTo) {
        return "-";
    }
    return displayed(*fitted.fitsFrom) + " to " + displayed(*fitted.fitsTo);
}

} // namespace

// A best error of 4 m gives 4 + max(0.5, 0.2) = 4.5 m; a best of 20 m gives 20 + max(0.5, 1) = 21
// m.
double aboutAsWell(double bestError) {
    return bestError + std::max(aboutAsWellMetres, aboutAsWellShare * bestError);
}

// Only the fitted guesses are written and named, so a guess the recordings left unconstrained
// keeps its default when the file is loaded.
void writeFittedAssumptions(const std::filesystem::path& file, const Calibration& calibration) {
    WorldSettings fitted;
    std::vector<std::string> names;
    for (const FittedNumber& number : calibration.numbers) {
        names.emplace_back(number.guess.name);
        assume(fitted, names.back() + "=" + numberText(number.value));
    }
    for (const FittedReading& reading : calibration.readings) {
        names.emplace_back(reading.guess.name);
        assume(fitted, names.back() + "=" + reading.value);
    }
    writeAssumptionsFile(file, fitted.definition, names);
}

// One pass tracks the largest error and the next largest. A recording with no error at the fit
// counts as 0, and a tie with the current worst goes to the next largest. With errors 1, 2 and 10,
// the pass ends with worst at index 2 (10) and next at 2. That index is returned only when 10
// exceeds disagreementRatio × 2 and 10 − 2 exceeds disagreementMetres.
std::optional<std::size_t>
disagreeingRecording(const std::vector<CalibratedRecording>& recordings) {
    std::optional<std::size_t> worst;
    double worstError = 0.0;
    double nextError = 0.0;
    for (std::size_t i = 0; i < recordings.size(); ++i) {
        const double error = recordings[i].errorAtFit.value_or(0.0);
        if (!worst || error > worstError) {
            nextError = worst ? worstError : 0.0;
            worst = i;
            worstError = error;
        } else {
            nextError = std::max(nextError, error);
        }
    }
    // Fewer than two recordings leaves nothing to disagree with.
    if (recordings.size() < 2 || worstError <= disagreementRatio * nextError ||
        worstError - nextError <= disagreementMetres) {
        return std::nullopt;
    }
    return worst;
}

namespace {

std::string disagreementText(const Calibration& calibration) {
    const std::optional<std::size_t> worst = disagreeingRecording(calibration.recordings);
    if (!worst) {
        return "";
    }
    char line[512];
    // The buffer is 512 bytes, so snprintf cuts the line short for a very long recording name.
    std::snprintf(line, sizeof line,
                  "warning: the recordings disagree: at the fit %s is %.2f m off, more than %.0f "
                  "times any other's error; no one value of the guesses suits them all, and the "
                  "fit suits none of them well\n",
                  calibration.recordings[*worst].name.c_str(),
                  *calibration.recordings[*worst].errorAtFit, disagreementRatio);
    return line;
}

} // namespace

void writeCalibrationReport(const std::filesystem::path& file, const Calibration& calibration) {
    std::string text = "# Calibration\n\n";
    const std::string disagreement = disagreementText(calibration);
    if (!disagreement.empty()) {
        // The warning loses its trailing newline so that the bold markers close on the same line.
        text += "**" + disagreement.substr(0, disagreement.size() - 1) + ".**\n\n";
    }
    text += "| Recording | Frames with a position | Frames a second | Its error at the fit (m) "
            "|\n|---|---:|---:|---:|\n";
    char line[512];
    for (const CalibratedRecording& recording : calibration.recordings) {
        // Left as "-" when the recording has no error at the fit.
        char error[32] = "-";
        if (recording.errorAtFit) {
            std::snprintf(error, sizeof error, "%.2f", *recording.errorAtFit);
        }
        // `line` holds only the columns after the name; the name cell is added below with its
        // on-foot note.
        std::snprintf(line, sizeof line, " | %zu | %d | %s |", recording.frames,
                      recording.framesPerSecond, error);
        text += "| `" + recording.name + "`" +
                (recording.vehicle ? "" : " (the player on foot: no vehicle)") + line + "\n";
    }
    std::snprintf(line, sizeof line,
                  "\nPosition error (root mean square over every recorded frame; on one where "
                  "the world's vehicle is gone, the distance to where the world last had it): "
                  "%.2f m at the defaults, %.2f m fitted.\n",
                  calibration.before, calibration.after);
    text += line;
    // The margin quoted here is recomputed from the fitted error, so it matches the one the range
    // search used.
    std::snprintf(line, sizeof line,
                  "A value fits about as well when, the others at their fit, its error is "
                  "within %.2f m of the best (%.1f m, or %.0f %% of the best error when that "
                  "is more); each range is the stretch around the fitted value that does, from "
                  "it outward each way to the first value that fits worse. A narrow range "
                  "means these recordings pin the value with the others where they are.\n",
                  aboutAsWell(calibration.after) - calibration.after, aboutAsWellMetres,
                  100.0 * aboutAsWellShare);
    text += line;
    // Both lists empty means assumptions.json holds no guesses, and the tables are replaced by
    // this note.
    if (calibration.numbers.empty() && calibration.readings.empty()) {
        text += "\nThe recordings constrain none of the guesses: assumptions.json is empty and "
                "every guess keeps its default.\n";
    } else {
        text += "\n| Guess | Fitted | Fits about as well | Default |\n|---|---|---|---|\n";
        for (const FittedNumber& fitted : calibration.numbers) {
            text += "| `" + std::string(fitted.guess.name) + "` | " + displayed(fitted.value) +
                    " | " + rangeText(fitted) + " | " + displayed(fitted.fallback) + " |\n";
        }
        for (const FittedReading& fitted : calibration.readings) {
            text += "| `" + std::string(fitted.guess.name) + "` | " + fitted.value + " | - | " +
                    fitted.fallback + " |\n";
        }
    }
    // Lists the guesses that screening set aside, each at its default.
    if (!calibration.unconstrained.empty() || !calibration.unconstrainedReadings.empty()) {
        std::snprintf(line, sizeof line,
                      "\nNot constrained by these recordings (a quarter of the range either "
                      "side, or a reading's other choice, moves the error by under %.1f m, alone "
                      "or with any other guess moved so), left at their defaults:\n\n",
                      screenMetres);
        text += line;
        for (const FittedNumber& fitted : calibration.unconstrained) {
            text +=
                "- `" + std::string(fitted.guess.name) + "` = " + displayed(fitted.fallback) + "\n";
        }
        for (const FittedReading& fitted : calibration.unconstrainedReadings) {
            text += "- `" + std::string(fitted.guess.name) + "` = " + fitted.fallback + "\n";
        }
    }
    OutputFile(file).write(text);
}

std::string describeCalibration(const Calibration& calibration) {
    // The console summary opens with the same disagreement warning the report puts in bold.
    std::string text = disagreementText(calibration);
    char line[200];
    std::snprintf(line, sizeof line, "position error: %.2f m at the defaults, %.2f m fitted\n",
                  calibration.before, calibration.after);
    text += line;
    for (const FittedNumber& fitted : calibration.numbers) {
        std::snprintf(line, sizeof line, "  %-24s %10s  (fits about as well: %s; default %s)\n",
                      std::string(fitted.guess.name).c_str(), displayed(fitted.value).c_str(),
                      rangeText(fitted).c_str(), displayed(fitted.fallback).c_str());
        text += line;
    }
    for (const FittedReading& fitted : calibration.readings) {
        std::snprintf(line, sizeof line, "  %-24s %10s  (default %s)\n",
                      std::string(fitted.guess.name).c_str(), fitted.value.c_str(),
                      fitted.fallback.c_str());
        text += line;
    }
    // Only the total of unconstrained guesses is printed; the report lists them by name.
    const std::size_t left =
        calibration.unconstrained.size() + calibration.unconstrainedReadings.size();
    if (left > 0) {
        std::snprintf(line, sizeof line,
                      "%zu guesses not constrained by these recordings, left at their defaults "
                      "(calibration.md names them)\n",
                      left);
        text += line;
    }
    return text;
}

} // namespace sim
