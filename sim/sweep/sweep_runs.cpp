#include "sim/sweep/sweep_runs.h"

#include "host/world/runways.h"
#include "sim/checks/path_checks.h"
#include "sim/outputs/output_file.h"
#include "sim/scenario/ground_file.h"

#include <cstdio>

namespace sim {

PlannedSweep planSweepRuns(const SweepOptions& options) {
    const world::ModelCatalogue models;
    const world::Model* model = models.byName(options.model);
    if (model == nullptr || model->vehicleClass != world::VehicleClass::Plane) {
        throw InputError("--model: no plane model named \"" + options.model +
                         "\"; the plane models are " + models.nameList(world::VehicleClass::Plane));
    }
    PlannedSweep sweep;
    sweep.airstrips = options.airstrips;
    if (sweep.airstrips.empty()) {
        for (const world::Runway& runway : world::runways()) {
            sweep.airstrips.push_back(runway.id);
        }
    }
    for (int airstrip : sweep.airstrips) {
        if (world::findRunway(airstrip) == nullptr) {
            throw InputError("--airstrip: no airstrip " + std::to_string(airstrip));
        }
    }
    checkOutputFolder(options.out);
    RunOptions runOptions;
    runOptions.trace = false;
    runOptions.picture = false;
    runOptions.settings = options.settings;
    if (!options.ground.empty()) {
        loadGroundGrid(options.ground);
        runOptions.ground = std::filesystem::absolute(options.ground);
    }
    sweep.plan = planSweep(*model, sweep.airstrips, options.runs, options.seed);
    for (const SweepRun& run : sweep.plan) {
        char name[32];
        std::snprintf(name, sizeof name, "run-%02d", run.index);
        const std::filesystem::path directory =
            options.out / "runs" / ("airstrip-" + std::to_string(run.airstrip)) / name;
        std::filesystem::create_directories(directory);
        OutputFile(directory / "scenario.json")
            .write(sweepScenario(run, *model, options.settings.framesPerSecond));
        sweep.requests.push_back({directory / "scenario.json", directory, runOptions});
    }
    return sweep;
}

std::vector<SweepResult> readSweepRuns(const PlannedSweep& sweep, const std::vector<bool>& finished,
                                       std::size_t first) {
    std::vector<SweepResult> results;
    for (std::size_t i = 0; i < sweep.plan.size(); ++i) {
        results.push_back(
            readSweepResult(sweep.plan[i], finished[first + i], sweep.requests[i].out));
    }
    return results;
}

} // namespace sim
