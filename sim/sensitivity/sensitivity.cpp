/*
 * Runs a sensitivity study. planStudy yields one setting per variant, and each becomes a sweep of
 * runs planned in its own folder. The outcomes are summarised into sensitivity.csv, a tornado
 * chart, assumptions.json and a printed table. runSensitivity plans, writes every run, executes
 * them all as one batch of child processes, checks each sweep's slice and writes the outputs. A
 * shard only runs its part; mergeSensitivity later gathers the shards' runs and writes the same
 * outputs from them.
 */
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

// The median sink to two decimals, so 1.234 gives "1.23". It is empty when there is none, which
// the CSV leaves blank and the table shows as "-".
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
        // The fields follow the header's column order; landed_share is printed to four decimals.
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

// Plans every setting's sweep into its final folder and drops the result, so planning errors
// surface without anything being run.
void checkSensitivity(const SweepOptions& options) {
    for (const StudySetting& setting : planStudy(options.settings)) {
        SweepOptions sweep = options;
        sweep.settings = setting.settings;
        planSweepRuns(sweep, options.out / "settings" / setting.label / "runs");
    }
}

namespace {

// Each setting's sweep, its runs in DIR/settings/LABEL/runs or under `work`.
std::vector<PlannedSweep> planSweeps(const SweepOptions& options,
                                     const std::vector<StudySetting>& study,
                                     const std::optional<WorkFolder>& work) {
    std::vector<PlannedSweep> sweeps;
    for (const StudySetting& setting : study) {
        // Planning thousands of runs takes a while: Ctrl-C is heard.
        stopIfInterrupted();
        SweepOptions sweep = options;
        sweep.settings = setting.settings;
        sweeps.push_back(
            planSweepRuns(sweep, work ? work->path() / setting.label
                                      : options.out / "settings" / setting.label / "runs"));
    }
    return sweeps;
}

// What the study writes from its runs, all of them there and finished.
ExitStatus writeStudy(const SweepOptions& options, const std::vector<StudySetting>& study,
                      const std::vector<PlannedSweep>& sweeps) {
    std::vector<StudyOutcome> outcomes;
    for (std::size_t i = 0; i < study.size(); ++i) {
        stopIfInterrupted();
        // The all-true mask treats every run as finished. This function's callers only reach it
        // after checkSweepRuns or after gathering the shards.
        outcomes.push_back(summarizeStudyRuns(
            study[i],
            readSweepRuns(sweeps[i], std::vector<bool>(sweeps[i].requests.size(), true))));
    }
    writeCsv(options.out / "sensitivity.csv", outcomes, options.landing);
    char title[160];
    // outcomes.front() is reported as the base, so the study must be non-empty with the base as
    // its first setting. snprintf truncates a title longer than 159 characters.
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

} // namespace

ExitStatus runSensitivity(const SweepOptions& options) {
    const std::vector<StudySetting> study = planStudy(options.settings);
    // Unless they are to be kept, the runs go in a folder of their own made
    // afresh, which goes when the study ends: hundreds of megabytes otherwise.
    // A shard's runs are what it hands to the merge: always kept.
    std::optional<WorkFolder> work;
    // A work folder is made only when runs are neither kept nor sharded.
    if (!options.keepRuns && !options.shard) {
        work.emplace(options.out, ".sensitivity-runs");
    }
    const std::vector<PlannedSweep> sweeps = planSweeps(options, study, work);
    try {
        if (options.shard) {
            runShardPart(sweeps, *options.shard);
            return ExitStatus::done;
        }
        std::vector<RunRequest> requests;
        for (const PlannedSweep& sweep : sweeps) {
            // Writing thousands of runs takes a while: Ctrl-C is heard.
            stopIfInterrupted();
            writeSweepRuns(sweep);
            requests.insert(requests.end(), sweep.requests.begin(), sweep.requests.end());
        }
        // All sweeps' requests form one flat list run through a single pool of child processes.
        // `finished` is indexed in that same order.
        const std::vector<bool> finished = runInChildProcesses(requests);
        // `first` is sweep i's offset in the flat list. Sweeps of 30 and 40 runs check indices
        // 0–29 and then 30–69.
        for (std::size_t i = 0, first = 0; i < study.size();
             first += sweeps[i].requests.size(), ++i) {
            checkSweepRuns(sweeps[i], finished, first);
        }
    } catch (const Interrupted&) {
        // Runs cut off mid-flight are no study: none of them stays.
        removeFolderSoon(options.out / "settings");
        throw;
    }
    return writeStudy(options, study, sweeps);
}

ExitStatus mergeSensitivity(const SweepOptions& options,
                            const std::vector<std::filesystem::path>& shards) {
    const std::vector<StudySetting> study = planStudy(options.settings);
    // Planned with no work folder, so these sweeps point at DIR/settings/LABEL/runs.
    const std::vector<PlannedSweep> sweeps = planSweeps(options, study, std::nullopt);
    const std::vector<PlannedSweep> ran = inShards(sweeps, options.out, shards);
    // Without keepRuns the outputs are read straight from the shards' runs. With it, each sweep's
    // runs are first copied into the study's own folders and read from there.
    if (!options.keepRuns) {
        return writeStudy(options, study, ran);
    }
    for (std::size_t i = 0; i < sweeps.size(); ++i) {
        copyRuns(ran[i], sweeps[i]);
    }
    return writeStudy(options, study, sweeps);
}

} // namespace sim
