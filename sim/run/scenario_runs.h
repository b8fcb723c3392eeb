#pragma once
// Runs scenarios side by side, each in a process of its own
// (sim/process/child_pool.h): the plugin's module-level state and the stand-in
// hook's belong to one run only.

#include "sim/run/run.h"

#include <filesystem>
#include <vector>

namespace sim {

struct RunRequest {
    std::filesystem::path scenario;
    std::filesystem::path out;
    RunOptions options;
};

// Runs every request, as many at a time as there are processors; answers
// whether each finished (false: it crashed or could not start).
std::vector<bool> runInChildProcesses(const std::vector<RunRequest>& requests);

} // namespace sim
