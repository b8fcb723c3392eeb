#include "sim/sweep/sweep.h"

#include "host/world/runways.h"
#include "sim/outputs/output_file.h"
#include "sim/process/parallel_runs.h"
#include "sim/sweep/sweep_picture.h"
#include "sim/sweep/sweep_plan.h"
#include "sim/sweep/sweep_result.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace sim {
namespace {

std::filesystem::path runDirectory(const std::filesystem::path& out, const SweepRun& run) {
    char name[32];
    std::snprintf(name, sizeof name, "run-%02d", run.index);
    return out / "runs" / ("airstrip-" + std::to_string(run.airstrip)) / name;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The settings away from the defaults, "NAME=VALUE;...", or "defaults".
std::string settingsColumn(const WorldSettings& settings) {
    std::string column;
    for (const std::string& setting : changedSettings(settings)) {
        column += (column.empty() ? "" : ";") + setting;
    }
    return column.empty() ? "defaults" : column;
}

void writeCsv(const std::filesystem::path& file, const std::vector<SweepResult>& results,
              const WorldSettings& settings) {
    OutputFile csv(file);
    csv.write("airstrip,run,start_x,start_y,start_z,heading,landed,seconds,distance,lowest,fps,"
              "assumptions\n");
    const std::string assumptions = settingsColumn(settings);
    for (const SweepResult& result : results) {
        const SweepRun& run = result.run;
        csv.format("%d,%d,%.1f,%.1f,%.1f,%.1f,%d,%.2f,%.1f,%.1f,%d,%s\n", run.airstrip, run.index,
                   run.start.x, run.start.y, run.start.z, run.heading, result.landed ? 1 : 0,
                   result.seconds, result.distance, result.lowest, settings.framesPerSecond,
                   assumptions.c_str());
    }
}

// airstrip, runs, landed, median seconds to park, worst distance from the start
// point, and the lowest any plane came relative to the runway's height.
void printTable(const std::vector<int>& airstrips, const std::vector<SweepResult>& results) {
    std::printf("%-8s  %4s  %6s  %17s  %14s  %16s\n", "airstrip", "runs", "landed",
                "median s to park", "worst m away", "lowest m vs rwy");
    for (int airstrip : airstrips) {
        int runs = 0;
        int landed = 0;
        std::vector<double> parkTimes;
        double worst = 0.0;
        double lowest = 0.0;
        bool lost = false;
        for (const SweepResult& result : results) {
            if (result.run.airstrip != airstrip) {
                continue;
            }
            ++runs;
            if (result.landed) {
                ++landed;
                parkTimes.push_back(result.seconds);
            }
            lost = lost || result.distance < 0.0;
            worst = std::max(worst, result.distance);
            lowest = std::min(lowest, result.lowest);
        }
        char medianText[16] = "-";
        if (!parkTimes.empty()) {
            std::snprintf(medianText, sizeof medianText, "%.1f", median(parkTimes));
        }
        char worstText[24] = "-";
        if (lost) {
            std::snprintf(worstText, sizeof worstText, "plane lost");
        } else if (runs > 0) {
            std::snprintf(worstText, sizeof worstText, "%.1f", worst);
        }
        char lowestText[16] = "-";
        if (runs > 0) {
            std::snprintf(lowestText, sizeof lowestText, "%.1f", lowest);
        }
        std::printf("%-8d  %4d  %6d  %17s  %14s  %16s%s\n", airstrip, runs, landed, medianText,
                    worstText, lowestText, runs == 0 ? "  (no start 2-6 km away leads here)" : "");
    }
}

} // namespace

int runSweep(const SweepOptions& options) {
    const world::ModelCatalogue models;
    const world::Model* model = models.byName(options.model);
    if (model == nullptr || model->vehicleClass != world::VehicleClass::Plane) {
        throw std::invalid_argument("no plane model named \"" + options.model + "\"");
    }
    std::vector<int> airstrips = options.airstrips;
    if (airstrips.empty()) {
        for (const world::Runway& runway : world::runways()) {
            airstrips.push_back(runway.id);
        }
    }
    for (int airstrip : airstrips) {
        if (world::findRunway(airstrip) == nullptr) {
            throw std::invalid_argument("no airstrip " + std::to_string(airstrip));
        }
    }

    const std::vector<SweepRun> plan = planSweep(*model, airstrips, options.runs, options.seed);
    std::vector<RunRequest> requests;
    for (const SweepRun& run : plan) {
        const std::filesystem::path directory = runDirectory(options.out, run);
        std::filesystem::create_directories(directory);
        OutputFile(directory / "scenario.json").write(sweepScenario(run, *model));
        requests.push_back(
            {directory / "scenario.json", directory, {false, false, {}, {}, options.settings, {}}});
    }
    const std::vector<bool> finished = runInChildProcesses(requests);

    std::vector<SweepResult> results;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        results.push_back(
            readSweepResult(plan[i], *model, finished[i], runDirectory(options.out, plan[i])));
    }
    writeCsv(options.out / "sweep.csv", results, options.settings);
    OutputFile(options.out / "assumptions.json")
        .write(describeSettings(options.settings).dump(2) + "\n");
    char title[128];
    std::snprintf(title, sizeof title, "sweep: %s, %d runs per airstrip, seed %llu",
                  options.model.c_str(), options.runs,
                  static_cast<unsigned long long>(options.seed));
    writeSweepPicture(options.out / "sweep.svg", results, title);
    printTable(airstrips, results);
    std::printf("table: %s\npicture: %s\nassumptions: %s\nruns: %s\n",
                (options.out / "sweep.csv").string().c_str(),
                (options.out / "sweep.svg").string().c_str(),
                (options.out / "assumptions.json").string().c_str(),
                (options.out / "runs").string().c_str());
    const bool allLanded = std::all_of(results.begin(), results.end(),
                                       [](const SweepResult& result) { return result.landed; });
    return allLanded && results.size() == airstrips.size() * static_cast<std::size_t>(options.runs)
               ? 0
               : 1;
}

} // namespace sim
