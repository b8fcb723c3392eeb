#include "sim/run/scenario_runs.h"

#include "sim/process/child_pool.h"
#include "sim/process/interruption.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace sim {
namespace {

// A forked child loads its scenario afresh, so it owns a pristine plugin and
// stand-in hook; what goes wrong is named with the run's folder.
ChildAnswer runInPlace(const RunRequest& request) {
    try {
        runScenario(loadScenario(request.scenario), request.out, request.options);
    } catch (const Interrupted&) {
        throw;
    } catch (const std::exception& error) {
        throw std::runtime_error(request.out.string() + ": " + error.what());
    }
    return {};
}

// Without fork: `volmira-sim run SCENARIO --out DIR`, with the request's
// --ground and --assume for each setting away from the defaults. Such a run
// writes every output, the trace and the picture too.
ChildArguments runArguments(const RunRequest& request) {
    using Argument = std::filesystem::path;
    ChildArguments arguments{Argument("run").native(), request.scenario.native(),
                             Argument("--out").native(), request.out.native()};
    if (!request.options.ground.empty()) {
        arguments.push_back(Argument("--ground").native());
        arguments.push_back(request.options.ground.native());
    }
    for (const std::string& setting : changedSettings(request.options.settings.definition)) {
        arguments.push_back(Argument("--assume").native());
        arguments.push_back(Argument(setting).native()); // names and values are plain ASCII
    }
    return arguments;
}

} // namespace

std::vector<bool> runInChildProcesses(const std::vector<RunRequest>& requests) {
    ChildWork work;
    work.count = requests.size();
    work.run = [&](std::size_t index) { return runInPlace(requests[index]); };
    work.arguments = [&](std::size_t index) { return runArguments(requests[index]); };
    std::vector<bool> finished;
    for (const std::optional<ChildAnswer>& answer : runChildren(work)) {
        finished.push_back(answer.has_value());
    }
    return finished;
}

} // namespace sim
