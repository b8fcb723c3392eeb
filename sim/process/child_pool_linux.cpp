// POSIX only: fork one child per piece of work, its answer back through a pipe.

#include "sim/checks/input_error.h"
#include "sim/process/child_pool.h"
#include "sim/process/interruption.h"
#include "sim/process/progress.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace sim {
namespace {

// Runs in the forked child and never returns: it writes the answer's length as a 64-bit count,
// then its doubles, to the pipe, and exits 0 only when both writes complete in full; a throw
// leaves the status at 1.
[[noreturn]] void runChild(const ChildWork& work, std::size_t index, int output) {
    // Any Progress made in the child, such as a run's frame count, stays silent, since the
    // parent's line covers all children.
    Progress::silenceThisProcess();
    int status = 1;
    try {
        const ChildAnswer answer = work.run(index);
        const std::uint64_t size = answer.size();
        const auto bytes = static_cast<ssize_t>(answer.size() * sizeof(double));
        // The parent reads only after this child has exited, which is why the whole answer must
        // fit in the pipe's buffer.
        status = write(output, &size, sizeof size) == sizeof size &&
                         write(output, answer.data(), static_cast<std::size_t>(bytes)) == bytes
                     ? 0
                     : 1;
    } catch (const Interrupted&) {
        // The parent says so, once.
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "volmira-sim: %s\n", oneLine(failure.what()).c_str());
    }
    // _exit does not flush stdio buffers, so this flush is what gets the child's printout out
    // before it ends.
    std::fflush(nullptr);
    _exit(status);
}

// Reads the format runChild writes, a 64-bit count and then that many doubles; a short read of
// either part answers nothing rather than a partial answer.
std::optional<ChildAnswer> readAnswer(int input) {
    std::uint64_t size = 0;
    if (read(input, &size, sizeof size) != sizeof size) {
        return std::nullopt;
    }
    // A count of 3 sizes the vector to 3 doubles, 24 bytes, read in one call.
    ChildAnswer answer(size);
    const auto bytes = static_cast<ssize_t>(size * sizeof(double));
    if (read(input, answer.data(), static_cast<std::size_t>(bytes)) != bytes) {
        return std::nullopt;
    }
    return answer;
}

// What the parent keeps for each live child, keyed by its pid: which piece of work it does and the
// read end of its pipe, read once it exits and then closed.
struct Running {
    std::size_t index;
    int input;
};

// Each running child told to stop (it ends at its next frame, its unfinished
// files removed) and waited for; then the command stops too.
[[noreturn]] void stopChildren(std::map<pid_t, Running>& running) {
    // Every child is signalled before any is waited for, so they wind down side by side rather
    // than one after another.
    for (const auto& [child, ignored] : running) {
        kill(child, SIGTERM);
    }
    for (const auto& [child, run] : running) {
        int status = 0;
        // A wait cut short by another signal is retried, so each child is reaped before its pipe
        // is closed.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        close(run.input);
    }
    running.clear();
    throw Interrupted(interruption());
}

} // namespace

// Keeps up to childrenAtATime() children forked, each with its own pipe; each pass starts as many
// as the limit allows, then waits for any one child to end and collects its answer. With 5 pieces
// and 2 at a time, children 0 and 1 start first, and each exit frees a slot for the next.
std::vector<std::optional<ChildAnswer>> runChildren(const ChildWork& work) {
    const std::size_t parallel = childrenAtATime();
    std::optional<Progress> batch;
    // Counts into the whole job's progress while a WholeJobProgress lives, else into a line for
    // this batch alone held in `batch`.
    Progress& progress = WholeJobProgress::forBatch(batch, work.count);
    std::vector<std::optional<ChildAnswer>> answers(work.count);
    std::map<pid_t, Running> running;
    std::size_t next = 0;
    std::fflush(nullptr); // nothing buffered may be written twice
    while (next < work.count || !running.empty()) {
        // Looked at before each round of forks and after each wait, so a noted signal stops all
        // children before more start.
        if (interruption() != 0) {
            stopChildren(running);
        }
        while (next < work.count && running.size() < parallel) {
            int ends[2];
            // A pipe that cannot be made skips this piece, and its answer stays empty, counted as
            // failed.
            if (pipe(ends) != 0) {
                ++next;
                continue;
            }
            const pid_t child = fork();
            // fork returns 0 in the child, which closes the read end it does not use and never
            // returns from runChild.
            if (child == 0) {
                close(ends[0]);
                runChild(work, next, ends[1]);
            }
            // The parent closes the write end whether or not fork succeeded, so only the child
            // holds it.
            close(ends[1]);
            if (child > 0) {
                running[child] = {next, ends[0]};
            } else {
                // fork failed: the read end is closed too, and this piece's answer stays empty.
                close(ends[0]);
            }
            ++next;
        }
        int status = 0;
        // Waits for any child; with handlers installed without SA_RESTART, a noted signal breaks
        // the wait with EINTR and the loop comes round to the interruption check.
        const pid_t done = waitpid(-1, &status, 0);
        if (done < 0 && errno == EINTR) {
            continue;
        }
        // Any other failure of the wait ends the loop, leaving the answers not yet read empty.
        if (done < 0) {
            break;
        }
        const auto found = running.find(done);
        // A pid not in the map is not one of these pieces and is passed over.
        if (found == running.end()) {
            continue;
        }
        // Only an exit with status 0 is read; a crash or another status leaves the answer empty,
        // but the child still counts as done.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            answers[found->second.index] = readAnswer(found->second.input);
        }
        close(found->second.input);
        running.erase(found);
        progress.oneDone();
    }
    return answers;
}

} // namespace sim
