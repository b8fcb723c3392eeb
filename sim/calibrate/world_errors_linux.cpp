// Linux only, as calibrate: the runs are forked children.

#include "sim/assumptions/world_settings.h"
#include "sim/calibrate/world_errors.h"
#include "sim/flight/comparison.h"
#include "sim/flight/recorded_start.h"
#include "sim/flight/world_flight.h"
#include "sim/process/child_pool.h"
#include "sim/process/run_failed.h"

#include <cmath>
#include <limits>

namespace sim {
namespace {

// The squared position errors summed, and how many frames were compared.
std::vector<double> runError(const FitRecording& recording, const Settings& changes,
                             const std::filesystem::path& folder) {
    WorldSettings settings;
    // The world flies at the recording's own rate, and it is set before the scenario is built so
    // that the scenario gets that rate too.
    settings.definition.framesPerSecond = recordedFramesPerSecond(recording.game);
    // Each change is applied as NAME=VALUE, the form --assume takes, on top of the default
    // settings.
    for (const Setting& setting : changes) {
        assume(settings, setting.name + "=" + setting.value);
    }
    const Scenario scenario =
        scenarioFromRecording(recording.game, recording.configuration, recording.name,
                              settings.definition.framesPerSecond);
    const WorldFlight world = flyInWorld(scenario, folder, settings, false);
    const Comparison comparison = compareFlights(recording.game, world.reads, world.positions);
    // Every recorded frame counts, those on which the world's vehicle was gone
    // included (compareFlights measures them from where it was last).
    double sumSquares = 0.0;
    for (const ComparedFrame& row : comparison.frames) {
        sumSquares += row.error * row.error;
    }
    // Answered as the two parts of a root mean square, not the root itself, so that worldErrors
    // can pool frames across recordings and a longer recording weighs more.
    return {sumSquares, static_cast<double>(comparison.frames.size())};
}

// Used in the failure message. For example, {a=1, b=2} reads "a=1, b=2", and no changes at all
// read "the defaults".
std::string describeChanges(const Settings& changes) {
    std::string text;
    for (const Setting& setting : changes) {
        text += (text.empty() ? "" : ", ") + setting.name + "=" + setting.value;
    }
    return text.empty() ? "the defaults" : text;
}

// Every recording flown once per settings: the squared errors summed and the
// frames compared, recording by recording within each settings.
std::vector<ChildAnswer> flyAll(const std::vector<FitRecording>& recordings,
                                const std::vector<Settings>& settings,
                                const std::filesystem::path& scratch) {
    const std::size_t perSetting = recordings.size();
    ChildWork runs;
    // Jobs are numbered settings first. With 3 recordings, job 7 flies recording 7 % 3 = 1 under
    // settings 7 / 3 = 2.
    runs.count = settings.size() * perSetting;
    runs.run = [&](std::size_t job) {
        // Each job has its own game folder, named by its number, so children running side by side
        // never share one. It is removed once the run has answered.
        const std::filesystem::path folder = scratch / ("run-" + std::to_string(job));
        ChildAnswer answer =
            runError(recordings[job % perSetting], settings[job / perSetting], folder);
        std::filesystem::remove_all(folder);
        return answer;
    };
    const auto answers = runChildren(runs);
    for (std::size_t job = 0; job < answers.size(); ++job) {
        // A single failed run stops the whole batch, and no errors are returned for any settings.
        if (!answers[job]) {
            throw RunFailed(recordings[job % perSetting].name + " under " +
                            describeChanges(settings[job / perSetting]) +
                            ": the world's run failed (its reason is above); nothing is fitted");
        }
    }
    std::vector<ChildAnswer> flown;
    flown.reserve(answers.size());
    for (const auto& answer : answers) {
        // Every answer is known to be present here, because the loop above has already thrown on
        // any that is empty.
        flown.push_back(*answer);
    }
    return flown;
}

double rootMeanSquare(double sumSquares, double frames) {
    // When no frames were compared, the error is infinite, so that settings can never be the least
    // error a search picks.
    return frames == 0.0 ? std::numeric_limits<double>::infinity() : std::sqrt(sumSquares / frames);
}

} // namespace

std::vector<double> worldErrors(const std::vector<FitRecording>& recordings,
                                const std::vector<Settings>& settings,
                                const std::filesystem::path& scratch) {
    const std::size_t perSetting = recordings.size();
    // Every recording under every settings is flown in one batch, so the runs share the
    // processors.
    const std::vector<ChildAnswer> answers = flyAll(recordings, settings, scratch);
    std::vector<double> result;
    for (std::size_t setting = 0; setting < settings.size(); ++setting) {
        double sumSquares = 0.0;
        double frames = 0.0;
        for (std::size_t i = 0; i < perSetting; ++i) {
            // Pooled over frames, not averaged by recording. For example, a sum of 100 over 10
            // frames plus a sum of 0 over 90 frames gives sqrt(100 / 100) = 1, where the mean of
            // the two recordings' own errors would be about 1.58.
            const ChildAnswer& answer = answers[setting * perSetting + i];
            sumSquares += answer[0];
            frames += answer[1];
        }
        result.push_back(rootMeanSquare(sumSquares, frames));
    }
    return result;
}

std::vector<double> errorsByRecording(const std::vector<FitRecording>& recordings,
                                      const Settings& settings,
                                      const std::filesystem::path& scratch) {
    std::vector<double> errors;
    // With a single settings, each job's number is its recording's index, so the answers come back
    // in the recordings' order.
    for (const ChildAnswer& answer : flyAll(recordings, {settings}, scratch)) {
        errors.push_back(rootMeanSquare(answer[0], answer[1]));
    }
    return errors;
}

} // namespace sim
