// Windows has no fork: each child is this same program started again with the
// work's arguments, its printout sent to NUL, its errors to ours.

#include "sim/process/child_pool.h"
#include "sim/process/interruption.h"
#include "sim/process/progress.h"

#include <algorithm>
#include <string>
#include <windows.h>

namespace sim {
namespace {

// Every argument quoted: none of ours holds a quote (Windows paths cannot).
std::wstring commandLine(const std::wstring& program, const ChildArguments& arguments) {
    // Wraps the program and each argument in double quotes, joined by spaces: program C:\x\sim.exe
    // with arguments run and a b gives "C:\x\sim.exe" "run" "a b".
    std::wstring command = L"\"" + program + L"\"";
    for (const std::wstring& argument : arguments) {
        command += L" \"" + argument + L"\"";
    }
    return command;
}

// GetModuleFileNameW fills the whole buffer when the path is cut short, so a length equal to the
// size doubles the buffer (260, 520, and so on) and asks again.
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

// Starts up to childrenAtATime() copies of this program, one per piece, and waits for any one to
// exit; exit status 0 answers an empty answer, any other status leaves nothing. Without an
// arguments function the loop never runs and every answer stays empty.
std::vector<std::optional<ChildAnswer>> runChildren(const ChildWork& work) {
    const std::size_t parallel = childrenAtATime();
    std::optional<Progress> batch;
    Progress& progress = WholeJobProgress::forBatch(batch, work.count);
    // Inheritable, so the NUL handle passed as each child's standard output stays valid in the
    // child, which is started with handle inheritance on.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE nowhere = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 &inheritable, OPEN_EXISTING, 0, nullptr);
    const std::wstring program = thisProgram();

    std::vector<std::optional<ChildAnswer>> answers(work.count);
    std::vector<HANDLE> running;
    std::vector<std::size_t> runningIndex;
    std::size_t next = 0;
    while (work.arguments && (next < work.count || !running.empty())) {
        while (next < work.count && running.size() < parallel) {
            std::wstring command = commandLine(program, work.arguments(next));
            STARTUPINFOW startup{};
            startup.cb = sizeof startup;
            startup.dwFlags = STARTF_USESTDHANDLES;
            startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
            startup.hStdOutput = nowhere;
            startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
            PROCESS_INFORMATION process{};
            // A process that cannot be created is skipped: the index moves on and its answer stays
            // empty.
            if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                               &startup, &process)) {
                // Only the process handle is needed, to wait on and to read the exit code, so the
                // thread handle is closed at once.
                CloseHandle(process.hThread);
                running.push_back(process.hProcess);
                runningIndex.push_back(next);
            }
            ++next;
        }
        // Every remaining piece failed to start, so there is nothing to wait for.
        if (running.empty()) {
            break;
        }
        // Looked at every fifth of a second: a Ctrl-C stops every child.
        const DWORD signalled =
            WaitForMultipleObjects(static_cast<DWORD>(running.size()), running.data(), FALSE, 200);
        // Looked at after every wait, timed out or not; each child is ended with status 1 and
        // waited for before its handle is closed, and the NUL handle is closed before the throw.
        if (interruption() != 0) {
            for (HANDLE child : running) {
                TerminateProcess(child, 1);
                WaitForSingleObject(child, INFINITE);
                CloseHandle(child);
            }
            if (nowhere != INVALID_HANDLE_VALUE) {
                CloseHandle(nowhere);
            }
            throw Interrupted(interruption());
        }
        // A timeout only brings the loop round to wait again.
        if (signalled == WAIT_TIMEOUT) {
            continue;
        }
        // WAIT_OBJECT_0 plus n names the nth handle, so WAIT_OBJECT_0 + 2 means running[2] exited;
        // WAIT_FAILED gives an index past the end and ends the loop.
        const std::size_t index = signalled - WAIT_OBJECT_0;
        if (index >= running.size()) {
            break;
        }
        // Starts at 1 so that a failed GetExitCodeProcess counts as a failure, not as success.
        DWORD status = 1;
        GetExitCodeProcess(running[index], &status);
        if (status == 0) {
            answers[runningIndex[index]] = ChildAnswer{};
        }
        CloseHandle(running[index]);
        progress.oneDone();
        // Both vectors are erased at the same position so that entry i of one stays the piece
        // whose handle is entry i of the other.
        running.erase(running.begin() + static_cast<std::ptrdiff_t>(index));
        runningIndex.erase(runningIndex.begin() + static_cast<std::ptrdiff_t>(index));
    }
    // Closed here on the normal way out; the interruption path closes it before it throws.
    if (nowhere != INVALID_HANDLE_VALUE) {
        CloseHandle(nowhere);
    }
    return answers;
}

} // namespace sim
