// Windows has no fork: each run is this same program started again as
// `volmira-sim run SCENARIO --out DIR`, with --assume for each setting away
// from the defaults, its printout sent to NUL. Such a run
// writes every output, the trace and the picture too.

#include "sim/process/parallel_runs.h"

#include <algorithm>
#include <string>
#include <windows.h>

namespace sim {
namespace {

// Keeps a path with spaces as one argument; Windows paths hold no quote character.
std::wstring quoted(const std::wstring& text) { return L"\"" + text + L"\""; }

// Grows the buffer until GetModuleFileNameW returns fewer characters than it holds, meaning the
// path was not cut short: 260, then 520, and so on.
std::wstring thisProgram() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

// Starts up to one copy of this program per processor, one per request, waits for any one to exit,
// and marks a request finished only when its process exits with status 0.
std::vector<bool> runInChildProcesses(const std::vector<RunRequest>& requests) {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    // A reported count of 0 processors is raised to 1.
    const std::size_t parallel = std::max<DWORD>(1, system.dwNumberOfProcessors);
    // Inheritable, so each child, started with handle inheritance on, writes its standard output
    // to this same NUL handle.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE nowhere = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 &inheritable, OPEN_EXISTING, 0, nullptr);
    const std::wstring program = thisProgram();

    std::vector<bool> finished(requests.size(), false);
    std::vector<HANDLE> running;
    std::vector<std::size_t> runningRequest;
    std::size_t next = 0;
    while (next < requests.size() || !running.empty()) {
        while (next < requests.size() && running.size() < parallel) {
            const RunRequest& request = requests[next];
            // Scenario a.json and output out\r1 give "prog" run "a.json" --out "out\r1", followed
            // by one --assume for each changed setting.
            std::wstring command = quoted(program) + L" run " + quoted(request.scenario.wstring()) +
                                   L" --out " + quoted(request.out.wstring());
            for (const std::string& setting : changedSettings(request.options.settings)) {
                // Names and values are plain ASCII.
                command += L" --assume " + std::wstring(setting.begin(), setting.end());
            }
            STARTUPINFOW startup{};
            startup.cb = sizeof startup;
            startup.dwFlags = STARTF_USESTDHANDLES;
            startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
            startup.hStdOutput = nowhere;
            startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
            PROCESS_INFORMATION process{};
            // A run that cannot start is skipped and stays unfinished.
            if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                               &startup, &process)) {
                // Only the process handle is kept, to wait on and to read the exit status.
                CloseHandle(process.hThread);
                running.push_back(process.hProcess);
                runningRequest.push_back(next);
            }
            ++next;
        }
        // Nothing is running and nothing more started: every remaining request failed to start.
        if (running.empty()) {
            break;
        }
        const DWORD signalled = WaitForMultipleObjects(static_cast<DWORD>(running.size()),
                                                       running.data(), FALSE, INFINITE);
        // WAIT_OBJECT_0 + n means running[n] exited; WAIT_FAILED gives an index past the end and
        // ends the loop.
        const std::size_t index = signalled - WAIT_OBJECT_0;
        if (index >= running.size()) {
            break;
        }
        // Starts at 1 so that a failed GetExitCodeProcess leaves the request unfinished.
        DWORD status = 1;
        GetExitCodeProcess(running[index], &status);
        finished[runningRequest[index]] = status == 0;
        CloseHandle(running[index]);
        // Both vectors are erased at the same position so that each handle stays beside its
        // request's index.
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(index));
        runningRequest.erase(runningRequest.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (nowhere != INVALID_HANDLE_VALUE) {
        CloseHandle(nowhere);
    }
    return finished;
}

} // namespace sim
