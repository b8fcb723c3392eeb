/*
 * Runs or merges a landing sweep and writes out the results. runSweep either runs one shard's part
 * and stops, or writes the planned runs, flies them in child processes, and then checks and reads
 * them. mergeSweep copies the runs in from shard folders and reads them all as finished. Both end
 * in writeSweep, which writes the CSV, JSON, assumptions and picture files, prints the table and
 * judges whether every landing flown succeeded.
 */
#include "sim/sweep/sweep.h"

#include "sim/outputs/assumptions_file.h"
#include "sim/outputs/folder_removal.h"
#include "sim/outputs/output_file.h"
#include "sim/outputs/run_folder.h"
#include "sim/process/interruption.h"
#include "sim/sweep/sweep_picture.h"
#include "sim/sweep/sweep_runs.h"
#include "sim/sweep/sweep_table.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace sim {
namespace {

// The settings away from the defaults, "NAME=VALUE;...", or "defaults".
std::string settingsColumn(const WorldSettings& settings) {
    // For example, two changed settings give "A=1;B=2", with no leading separator.
    std::string column;
    for (const std::string& setting : changedSettings(settings.definition)) {
        column += (column.empty() ? "" : ";") + setting;
    }
    return column.empty() ? "defaults" : column;
}

void writeCsv(const std::filesystem::path& file, const std::vector<SweepResult>& results,
              const WorldSettings& settings) {
    OutputFile csv(file);
    csv.write("airstrip,run,start_x,start_y,start_z,heading,verdict,seconds,distance,fps,"
              "assumptions,landing\n");
    // The assumptions column is built once and is the same on every row.
    const std::string assumptions = settingsColumn(settings);
    for (const SweepResult& result : results) {
        const SweepRun& run = result.run;
        // The columns follow the order of the header above.
        csv.format("%d,%d,%.1f,%.1f,%.1f,%.1f,%s,%.2f,%.1f,%d,%s,%s\n", run.airstrip, run.index,
                   run.start.x, run.start.y, run.start.z, run.heading,
                   verdictName(result.card.verdict), result.seconds, result.distance,
                   settings.definition.framesPerSecond, assumptions.c_str(),
                   result.landing.c_str());
    }
}

void writeScorecardCsv(const std::filesystem::path& file, const std::vector<SweepResult>& results) {
    OutputFile csv(file);
    // The landing column is appended after the scorecard's own columns, on the header and on each
    // line alike.
    csv.write(std::string(scorecardCsvHeader) + ",landing\n");
    for (const SweepResult& result : results) {
        csv.write(scorecardCsvLine(result.run.airstrip, result.run.index, result.card) + "," +
                  result.landing + "\n");
    }
}

void writeScorecardJson(const std::filesystem::path& file,
                        const std::vector<SweepResult>& results) {
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    for (const SweepResult& result : results) {
        nlohmann::ordered_json run = {{"airstrip", result.run.airstrip},
                                      {"run", result.run.index},
                                      {"landing", result.landing}};
        // The scorecard's keys follow airstrip, run and landing, in the order that ordered_json
        // keeps.
        run.update(scorecardJson(result.card));
        runs.push_back(std::move(run));
    }
    OutputFile(file).write(runs.dump(2) + "\n");
}

} // namespace

namespace {

// What the sweep writes from its runs, all of them there and finished.
ExitStatus writeSweep(const SweepOptions& options, const PlannedSweep& sweep,
                      const std::vector<SweepResult>& results) {
    writeCsv(options.out / "sweep.csv", results, options.settings);
    writeScorecardCsv(options.out / "scorecard.csv", results);
    writeScorecardJson(options.out / "scorecard.json", results);
    writeAssumptionsFile(options.out / "assumptions.json", options.settings.definition,
                         options.landing);
    char title[128];
    std::snprintf(title, sizeof title, "sweep: %s, %d runs per airstrip, seed %llu",
                  options.model.c_str(), options.runs,
                  static_cast<unsigned long long>(options.seed));
    writeSweepPicture(options.out / "sweep.svg", results, title, options.landing);
    std::printf("%s", sweepTable(sweep.airstrips, results).c_str());
    // An airstrip no start leads to flew nothing, so nothing failed there: the
    // table says so, and the status judges the landings flown.
    const bool allLanded = std::all_of(results.begin(), results.end(),
                                       [](const SweepResult& result) { return result.landed; });
    // With no results at all, all_of yields true and the sweep is done.
    return allLanded ? ExitStatus::done : ExitStatus::outcome;
}

} // namespace

ExitStatus runSweep(const SweepOptions& options, const PlannedSweep& sweep) {
    std::vector<bool> finished;
    try {
        // A shard runs only its share and returns; mergeSweep later reads its runs and writes the
        // results.
        if (options.shard) {
            runShardPart({sweep}, *options.shard);
            return ExitStatus::done;
        }
        writeSweepRuns(sweep);
        // Holds one flag per request, telling whether its child finished; checkSweepRuns and
        // readSweepRuns both use it.
        finished = runInChildProcesses(sweep.requests);
    } catch (const Interrupted&) {
        // Runs cut off mid-flight are no sweep: none of them stays.
        removeFolderSoon(options.out / "runs");
        throw;
    }
    checkSweepRuns(sweep, finished);
    return writeSweep(options, sweep, readSweepRuns(sweep, finished));
}

ExitStatus mergeSweep(const SweepOptions& options, const PlannedSweep& sweep,
                      const std::vector<std::filesystem::path>& shards) {
    // Every request is read as finished, since the shard folders have been copied in.
    copyRuns(inShards({sweep}, options.out, shards).front(), sweep);
    return writeSweep(options, sweep,
                      readSweepRuns(sweep, std::vector<bool>(sweep.requests.size(), true)));
}

} // namespace sim
