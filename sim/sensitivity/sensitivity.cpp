#include "sim/sensitivity/sensitivity.h"

#include "sim/outputs/assumptions_file.h"
#include "sim/outputs/folder_removal.h"
#include "sim/outputs/output_file.h"
#include "sim/outputs/run_folder.h"
#include "sim/process/interruption.h"
#include "sim/run/scenario_runs.h"
#include "sim/sensitivity/sensitivity_plan.h"
#include "sim/sensitivity/study_outcome.h"
#include "sim/sensitivity/tornado_chart.h"
#include "sim/sweep/sweep_runs.h"

#include <cstdio>
#include <optional>

namespace sim {
namespace {

std::string sinkText(const StudyOutcome& outcome) {
    if (!outcome.medianSink) {
        return "";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", *outcome.medianSink);
    return text;
}

void writeCsv(const std::filesystem::path& file, const std::vector<StudyOutcome>& outcomes,
              const std::string& landing) {
    OutputFile csv(file);
    csv.write(
        "group,setting,value,runs,landed,landed_share,wrecked,contacts,median_sink,landing\n");
    for (const StudyOutcome& outcome : outcomes) {
        csv.format("%s,%s,%s,%d,%d,%.4f,%d,%d,%s,%s\n", outcome.setting.group.c_str(),
                   outcome.setting.label.c_str(), outcome.setting.value.c_str(), outcome.runs,
                   outcome.landed, outcome.landedShare(), outcome.wrecked, outcome.contacts,
                   sinkText(outcome).c_str(), landing.c_str());
    }
}

void printTable(const std::vector<StudyOutcome>& outcomes) {
    std::printf("%-36s  %4s  %6s  %7s  %8s  %16s\n", "setting", "runs", "landed", "wrecked",
                "contacts", "median sink m/s");
    for (const StudyOutcome& outcome : outcomes) {
        const std::string sink = sinkText(outcome);
        std::printf("%-36s  %4d  %6d  %7d  %8d  %16s\n", outcome.setting.label.c_str(),
                    outcome.runs, outcome.landed, outcome.wrecked, outcome.contacts,
                    sink.empty() ? "-" : sink.c_str());
    }
}

} // namespace

void checkSensitivity(const SweepOptions& options) {
    for (const StudySetting& setting : planStudy(options.settings)) {
        SweepOptions sweep = options;
        sweep.settings = setting.settings;
        planSweepRuns(sweep, options.out / "settings" / setting.label / "runs");
    }
}

namespace {

// Every setting's sweep planned, written, run and read, in `runs` (a setting's
// own folder under it, named by its label) or, with none, in DIR/settings.
std::vector<StudyOutcome> runStudy(const SweepOptions& options,
                                   const std::vector<StudySetting>& study,
                                   const std::optional<std::filesystem::path>& runs) {
    std::vector<PlannedSweep> sweeps;
    std::vector<RunRequest> requests;
    for (const StudySetting& setting : study) {
        // Planning and writing thousands of runs takes a while: Ctrl-C is heard.
        stopIfInterrupted();
        SweepOptions sweep = options;
        sweep.settings = setting.settings;
        sweeps.push_back(
            planSweepRuns(sweep, runs ? *runs / setting.label
                                      : options.out / "settings" / setting.label / "runs"));
        writeSweepRuns(sweeps.back());
        requests.insert(requests.end(), sweeps.back().requests.begin(),
                        sweeps.back().requests.end());
    }
    const std::vector<bool> finished = runInChildProcesses(requests);
    for (std::size_t i = 0, first = 0; i < study.size(); first += sweeps[i].requests.size(), ++i) {
        checkSweepRuns(sweeps[i], finished, first);
    }
    std::vector<StudyOutcome> outcomes;
    std::size_t first = 0;
    for (std::size_t i = 0; i < study.size(); ++i) {
        stopIfInterrupted();
        outcomes.push_back(summarizeStudyRuns(study[i], readSweepRuns(sweeps[i], finished, first)));
        first += sweeps[i].requests.size();
    }
    return outcomes;
}

} // namespace

ExitStatus runSensitivity(const SweepOptions& options) {
    const std::vector<StudySetting> study = planStudy(options.settings);
    // Unless they are to be kept, the runs go in a folder of their own made
    // afresh, which goes when the study ends: hundreds of megabytes otherwise.
    std::optional<WorkFolder> work;
    if (!options.keepRuns) {
        work.emplace(options.out, ".sensitivity-runs");
    }
    std::vector<StudyOutcome> outcomes;
    try {
        outcomes =
            runStudy(options, study,
                     work ? std::optional<std::filesystem::path>(work->path()) : std::nullopt);
    } catch (const Interrupted&) {
        // Runs cut off mid-flight are no study: none of them stays.
        removeFolderSoon(options.out / "settings");
        throw;
    }
    writeCsv(options.out / "sensitivity.csv", outcomes, options.landing);
    char title[160];
    std::snprintf(title, sizeof title,
                  "sensitivity: %s, %d runs per airstrip, seed %llu; base lands %d of %d",
                  options.model.c_str(), options.runs,
                  static_cast<unsigned long long>(options.seed), outcomes.front().landed,
                  outcomes.front().runs);
    writeTornadoChart(options.out / "sensitivity.svg", outcomes, title, options.landing);
    writeAssumptionsFile(options.out / "assumptions.json", options.settings.definition,
                         options.landing);
    printTable(outcomes);
    return ExitStatus::done;
}

} // namespace sim
