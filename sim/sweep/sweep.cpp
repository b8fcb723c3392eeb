#include "sim/sweep/sweep.h"

#include "host/world/runways.h"
#include "sim/outputs/assumptions_file.h"
#include "sim/outputs/median.h"
#include "sim/outputs/output_file.h"
#include "sim/outputs/run_folder.h"
#include "sim/process/interruption.h"
#include "sim/sweep/sweep_picture.h"
#include "sim/sweep/sweep_runs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace sim {
namespace {

// The settings away from the defaults, "NAME=VALUE;...", or "defaults".
std::string settingsColumn(const WorldSettings& settings) {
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
              "assumptions\n");
    const std::string assumptions = settingsColumn(settings);
    for (const SweepResult& result : results) {
        const SweepRun& run = result.run;
        csv.format("%d,%d,%.1f,%.1f,%.1f,%.1f,%s,%.2f,%.1f,%d,%s\n", run.airstrip, run.index,
                   run.start.x, run.start.y, run.start.z, run.heading,
                   verdictName(result.card.verdict), result.seconds, result.distance,
                   settings.definition.framesPerSecond, assumptions.c_str());
    }
}

void writeScorecardCsv(const std::filesystem::path& file, const std::vector<SweepResult>& results) {
    OutputFile csv(file);
    csv.write(std::string(scorecardCsvHeader) + "\n");
    for (const SweepResult& result : results) {
        csv.write(scorecardCsvLine(result.run.airstrip, result.run.index, result.card) + "\n");
    }
}

void writeScorecardJson(const std::filesystem::path& file,
                        const std::vector<SweepResult>& results) {
    nlohmann::ordered_json runs = nlohmann::ordered_json::array();
    for (const SweepResult& result : results) {
        nlohmann::ordered_json run = {{"airstrip", result.run.airstrip}, {"run", result.run.index}};
        run.update(scorecardJson(result.card));
        runs.push_back(std::move(run));
    }
    OutputFile(file).write(runs.dump(2) + "\n");
}

std::string medianAndWorst(std::vector<double> values, double worst) {
    if (values.empty()) {
        return "-";
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f / %.1f", median(std::move(values)), worst);
    return text;
}

// How far a first contact lies from the touchdown zone: the first 915 m past the
// landing end (FAA runway marking guidance; the first third on a shorter
// runway), signed like the distance past the landing end.
double outsideTouchdownZone(const FirstContact& contact, const world::Runway& runway) {
    const double length = world::horizontalDistance(runway.start, runway.end);
    const double zoneEnd = std::min(915.0, length / 3.0);
    if (contact.pastLandingEnd < 0.0) {
        return contact.pastLandingEnd;
    }
    return std::max(0.0, contact.pastLandingEnd - zoneEnd);
}

// Per airstrip: how many runs got each verdict, and the median and worst
// first-contact sink and distance past the landing end (worst: farthest from
// the touchdown zone).
void printTable(const std::vector<int>& airstrips, const std::vector<SweepResult>& results) {
    std::printf("%-8s  %4s", "airstrip", "runs");
    for (const VerdictRow& row : verdictRows) {
        std::printf("  %s", row.name);
    }
    std::printf("  %17s  %21s\n", "sink m/s med/max", "past end m med/worst");
    for (int airstrip : airstrips) {
        int runs = 0;
        std::vector<int> counts(std::size(verdictRows), 0);
        std::vector<double> sinks;
        std::vector<double> pasts;
        double worstSink = 0.0;
        double worstPast = 0.0;
        double worstOutside = -1.0;
        for (const SweepResult& result : results) {
            if (result.run.airstrip != airstrip) {
                continue;
            }
            ++runs;
            ++counts[static_cast<std::size_t>(result.card.verdict)];
            if (const auto& contact = result.card.contact) {
                sinks.push_back(contact->sink);
                pasts.push_back(contact->pastLandingEnd);
                worstSink = std::max(worstSink, contact->sink);
                const double outside = std::abs(
                    outsideTouchdownZone(*contact, *world::findRunway(result.run.airstrip)));
                if (outside > worstOutside) {
                    worstOutside = outside;
                    worstPast = contact->pastLandingEnd;
                }
            }
        }
        std::printf("%-8d  %4d", airstrip, runs);
        for (std::size_t i = 0; i < std::size(verdictRows); ++i) {
            std::printf("  %*d", static_cast<int>(std::strlen(verdictRows[i].name)), counts[i]);
        }
        std::printf("  %17s  %21s%s\n", medianAndWorst(sinks, worstSink).c_str(),
                    medianAndWorst(pasts, worstPast).c_str(),
                    runs == 0 ? "  (no start 2-6 km away leads here)" : "");
    }
}

} // namespace

namespace {

// What the sweep writes from its runs, all of them there and finished.
ExitStatus writeSweep(const SweepOptions& options, const PlannedSweep& sweep,
                      const std::vector<SweepResult>& results) {
    writeCsv(options.out / "sweep.csv", results, options.settings);
    writeScorecardCsv(options.out / "scorecard.csv", results);
    writeScorecardJson(options.out / "scorecard.json", results);
    writeAssumptionsFile(options.out / "assumptions.json", options.settings.definition);
    char title[128];
    std::snprintf(title, sizeof title, "sweep: %s, %d runs per airstrip, seed %llu",
                  options.model.c_str(), options.runs,
                  static_cast<unsigned long long>(options.seed));
    writeSweepPicture(options.out / "sweep.svg", results, title);
    printTable(sweep.airstrips, results);
    const bool allLanded = std::all_of(results.begin(), results.end(),
                                       [](const SweepResult& result) { return result.landed; });
    return allLanded &&
                   results.size() == sweep.airstrips.size() * static_cast<std::size_t>(options.runs)
               ? ExitStatus::done
               : ExitStatus::outcome;
}

} // namespace

ExitStatus runSweep(const SweepOptions& options, const PlannedSweep& sweep) {
    std::vector<bool> finished;
    try {
        if (options.shard) {
            runShardPart({sweep}, *options.shard);
            return ExitStatus::done;
        }
        writeSweepRuns(sweep);
        finished = runInChildProcesses(sweep.requests);
    } catch (const Interrupted&) {
        // Runs cut off mid-flight are no sweep: none of them stays.
        std::filesystem::remove_all(options.out / "runs");
        throw;
    }
    checkSweepRuns(sweep, finished);
    return writeSweep(options, sweep, readSweepRuns(sweep, finished));
}

ExitStatus mergeSweep(const SweepOptions& options, const PlannedSweep& sweep,
                      const std::vector<std::filesystem::path>& shards) {
    copyRuns(inShards({sweep}, options.out, shards).front(), sweep);
    return writeSweep(options, sweep,
                      readSweepRuns(sweep, std::vector<bool>(sweep.requests.size(), true)));
}

} // namespace sim
