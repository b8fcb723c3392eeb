// POSIX only: fork one child per run. Each child loads its scenario afresh, so
// it owns a pristine plugin and stand-in hook.

#include "sim/checks/input_error.h"
#include "sim/process/parallel_runs.h"

#include <cstdio>
#include <exception>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace sim {
namespace {

// Runs one scenario, loaded afresh, in the forked child and exits 0, or 1 after printing the
// output folder and the error on one line; _exit does not flush stdio, so the flush comes first.
[[noreturn]] void runChild(const RunRequest& request) {
    int status = 0;
    try {
        runScenario(loadScenario(request.scenario), request.out, request.options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "volmira-sim: %s: %s\n", request.out.string().c_str(),
                     oneLine(error.what()).c_str());
        status = 1;
    }
    std::fflush(nullptr);
    _exit(status);
}

} // namespace

// Keeps one child per online processor running, and marks a request finished only when its child
// exits with status 0.
std::vector<bool> runInChildProcesses(const std::vector<RunRequest>& requests) {
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    const std::size_t parallel = processors > 0 ? static_cast<std::size_t>(processors) : 1;
    std::vector<bool> finished(requests.size(), false);
    std::map<pid_t, std::size_t> running;
    std::size_t next = 0;
    std::fflush(nullptr); // nothing buffered may be written twice
    while (next < requests.size() || !running.empty()) {
        while (next < requests.size() && running.size() < parallel) {
            const pid_t child = fork();
            if (child == 0) {
                runChild(requests[next]);
            }
            // A failed fork is skipped, and that request stays unfinished.
            if (child > 0) {
                running[child] = next;
            }
            ++next;
        }
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        // Any failure of the wait ends the loop, leaving requests not yet reaped unfinished.
        if (done < 0) {
            break;
        }
        auto found = running.find(done);
        if (found != running.end()) {
            finished[found->second] = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            running.erase(found);
        }
    }
    return finished;
}

} // namespace sim
