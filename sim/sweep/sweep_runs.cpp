/*
 * Turns sweep options into planned runs and carries them through their steps. planSweepRuns checks
 * the options and plans without touching the disk, writeSweepRuns writes each run's scenario, the
 * caller runs them, checkSweepRuns throws if any did not finish, and readSweepRuns reads the
 * results. plan and requests are parallel vectors, index i of one pairing with index i of the
 * other, and every function here relies on that. runShardPart and inShards number runs
 * consecutively across several sweeps so that a shard takes a contiguous slice, and copyRuns
 * gathers shard folders back under one tree.
 */
#include "sim/sweep/sweep_runs.h"

#include "host/world/runways.h"
#include "sim/checks/input_error.h"
#include "sim/checks/path_checks.h"
#include "sim/checks/short_text.h"
#include "sim/outputs/output_file.h"
#include "sim/outputs/run_folder.h"
#include "sim/scenario/ground_file.h"

#include <algorithm>
#include <cstdio>

namespace sim {

PlannedSweep planSweepRuns(const SweepOptions& options, const std::filesystem::path& runsFolder,
                           bool emptyPlanRefused) {
    const world::ModelCatalogue models;
    const world::Model* model = models.byName(options.model);
    if (model == nullptr || model->vehicleClass != world::VehicleClass::Plane) {
        throw InputError("--model: no plane model named \"" + options.model +
                         "\"; the plane models are " + models.nameList(world::VehicleClass::Plane));
    }
    PlannedSweep sweep;
    sweep.landing = options.landing;
    sweep.airstrips = options.airstrips;
    // When no airstrips are given, every runway is swept, in the order world::runways lists them.
    if (sweep.airstrips.empty()) {
        for (const world::Runway& runway : world::runways()) {
            sweep.airstrips.push_back(runway.id);
        }
    }
    for (auto airstrip = sweep.airstrips.begin(); airstrip != sweep.airstrips.end(); ++airstrip) {
        if (world::findRunway(*airstrip) == nullptr) {
            throw InputError("--airstrip: no airstrip " + std::to_string(*airstrip));
        }
        // Twice would run the same landings twice into one folder.
        if (std::find(sweep.airstrips.begin(), airstrip, *airstrip) != airstrip) {
            throw InputError("--airstrip " + std::to_string(*airstrip) + ": given more than once");
        }
    }
    RunOptions runOptions;
    runOptions.trace = false;
    runOptions.picture = false;
    runOptions.settings = options.settings;
    // The ground each run will fly over, in the world of the sweep's settings.
    world::Terrain ground(options.settings.definition.assumptions);
    if (!options.ground.empty()) {
        ground.useGrid(loadGroundGrid(options.ground));
        // Stored as an absolute path, so it names the same file whatever directory it is read
        // from.
        runOptions.ground = std::filesystem::absolute(options.ground);
    }
    sweep.plan = planSweep(*model, sweep.airstrips, options.runs, options.seed, ground);
    if (sweep.plan.empty() && emptyPlanRefused) {
        throw InputError("--model " + options.model + ": no airstrip asked for takes a " +
                         model->name + " (too wide for its runways), so there is nothing to land");
    }
    sweep.model = *model;
    for (const SweepRun& run : sweep.plan) {
        char name[32];
        // %02d pads to at least two digits: index 7 becomes run-07, and index 123 becomes run-123.
        std::snprintf(name, sizeof name, "run-%02d", run.index);
        const std::filesystem::path directory =
            runsFolder / ("airstrip-" + std::to_string(run.airstrip)) / name;
        // Pushed in plan order, which keeps requests[i] the request for plan[i].
        sweep.requests.push_back({directory / "scenario.json", directory, runOptions});
    }
    return sweep;
}

void writeSweepRuns(const PlannedSweep& sweep) {
    for (std::size_t i = 0; i < sweep.plan.size(); ++i) {
        std::filesystem::create_directories(sweep.requests[i].out);
        noteWrittenBy(sweep.requests[i].out, "run");
        OutputFile(sweep.requests[i].scenario)
            .write(sweepScenario(sweep.plan[i], sweep.model,
                                 sweep.requests[i].options.settings.definition.framesPerSecond,
                                 sweep.landing));
    }
}

void checkSweepRuns(const PlannedSweep& sweep, const std::vector<bool>& finished,
                    std::size_t first) {
    std::size_t failed = 0;
    const RunRequest* firstFailed = nullptr;
    for (std::size_t i = 0; i < sweep.requests.size(); ++i) {
        // finished can be shared by several sweeps' requests; this sweep's entries start at
        // finished[first].
        if (!finished[first + i]) {
            ++failed;
            firstFailed = firstFailed != nullptr ? firstFailed : &sweep.requests[i];
        }
    }
    if (firstFailed != nullptr) {
        // Example: three failures give "<first folder>: the run failed (its reason is above) and 2
        // more; nothing is scored".
        throw RunFailed(firstFailed->out.string() + ": the run failed (its reason is above)" +
                        (failed > 1 ? " and " + std::to_string(failed - 1) + " more" : "") +
                        "; nothing is scored");
    }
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

void runShardPart(const std::vector<PlannedSweep>& sweeps, const Shard& shard) {
    std::size_t total = 0;
    for (const PlannedSweep& sweep : sweeps) {
        total += sweep.requests.size();
    }
    // Runs are numbered 0 to total - 1 across the sweeps in order, and the shard takes those from
    // first up to but not including end. Example: two sweeps of 10 runs and a range of 5 to 15
    // take runs 5 to 9 of the first sweep and runs 0 to 4 of the second.
    const std::size_t first = shard.first(total);
    const std::size_t end = shard.end(total);
    std::vector<PlannedSweep> parts;
    std::vector<RunRequest> requests;
    std::size_t number = 0;
    for (const PlannedSweep& sweep : sweeps) {
        // Each part keeps its sweep's model, landing and airstrips, but only its share of plan and
        // requests, which may be none.
        PlannedSweep& part = parts.emplace_back(sweep);
        part.plan.clear();
        part.requests.clear();
        for (std::size_t i = 0; i < sweep.requests.size(); ++i, ++number) {
            if (number >= first && number < end) {
                part.plan.push_back(sweep.plan[i]);
                part.requests.push_back(sweep.requests[i]);
            }
        }
        writeSweepRuns(part);
        requests.insert(requests.end(), part.requests.begin(), part.requests.end());
    }
    // All of the shard's runs share one batch of child processes. finished comes back in the order
    // of requests, and offset walks through it part by part.
    const std::vector<bool> finished = runInChildProcesses(requests);
    std::size_t offset = 0;
    for (const PlannedSweep& part : parts) {
        checkSweepRuns(part, finished, offset);
        offset += part.requests.size();
    }
}

std::vector<PlannedSweep> inShards(std::vector<PlannedSweep> sweeps,
                                   const std::filesystem::path& out,
                                   const std::vector<std::filesystem::path>& shards) {
    std::size_t total = 0;
    for (const PlannedSweep& sweep : sweeps) {
        total += sweep.requests.size();
    }
    std::size_t number = 0;
    std::size_t shard = 0;
    for (PlannedSweep& sweep : sweeps) {
        for (RunRequest& request : sweep.requests) {
            // Advances to the first shard whose range ends after this run's number, which matches
            // how runShardPart gave out the runs.
            while (number >= Shard{shard + 1, shards.size()}.end(total)) {
                ++shard;
            }
            // Each run's path relative to out is kept and re-rooted under the shard's folder, and
            // scenario.json follows its folder.
            const std::filesystem::path place = request.out.lexically_relative(out);
            request.out = shards[shard] / place;
            request.scenario = request.out / request.scenario.filename();
            if (!std::filesystem::is_regular_file(request.out / "summary.json")) {
                throw InputError(shortPath(shards[shard]) + ": shard " +
                                 shardText({shard + 1, shards.size()}) + " lacks its run " +
                                 place.generic_string() + " (no summary.json)");
            }
            ++number;
        }
    }
    return sweeps;
}

void copyRuns(const PlannedSweep& from, const PlannedSweep& to) {
    for (std::size_t i = 0; i < from.requests.size(); ++i) {
        std::filesystem::create_directories(to.requests[i].out.parent_path());
        // Pairs runs by index, so from and to must list the same runs in the same order.
        std::filesystem::copy(from.requests[i].out, to.requests[i].out,
                              std::filesystem::copy_options::recursive);
    }
}

} // namespace sim
