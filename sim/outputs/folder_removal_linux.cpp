// Our child lets go of every file this process holds (the claim's lock on
// --out above all) and leaves the terminal, then starts a grandchild that
// removes the folder and ends at once; the child is waited for here, so once
// this returns no process holds those files, the child pool never reaps the
// grandchild, and no zombie is left.

#include "sim/outputs/folder_removal.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sim {
namespace {

[[noreturn]] void removeDetached(const std::filesystem::path& folder) {
    close_range(0, ~0U, 0);
    const int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, 1);
    dup2(nothing, 2);
    // Out of the terminal's reach: Ctrl-C is the command's, not ours.
    setsid();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    if (fork() == 0) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    _exit(0);
}

} // namespace

void removeMovedFolder(const std::filesystem::path& folder) {
    const pid_t child = fork();
    if (child == 0) {
        removeDetached(folder);
    }
    if (child < 0) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        return;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace sim
