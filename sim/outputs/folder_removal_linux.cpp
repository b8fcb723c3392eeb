// A grandchild removes the folder: its parent, our child, ends at once and is
// waited for, so the child pool never reaps it and no zombie is left.

#include "sim/outputs/folder_removal.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sim {

namespace {

[[noreturn]] void removeDetached(const std::filesystem::path& folder) {
    // Out of the terminal's reach (Ctrl-C is the command's, not ours), and
    // holding nothing of the command's: its claim on --out above all.
    setsid();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    const long highest = sysconf(_SC_OPEN_MAX);
    for (int descriptor = 0; descriptor < (highest > 0 ? highest : 1024); ++descriptor) {
        close(descriptor);
    }
    const int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, 1);
    dup2(nothing, 2);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    _exit(0);
}

} // namespace

void removeMovedFolder(const std::filesystem::path& aside) {
    const pid_t child = fork();
    if (child == 0) {
        if (fork() == 0) {
            removeDetached(aside);
        }
        _exit(0);
    }
    if (child < 0) {
        std::error_code ignored;
        std::filesystem::remove_all(aside, ignored);
        return;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace sim
