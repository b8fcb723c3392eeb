// flock on an open descriptor: released when the last descriptor of it closes,
// which a crash does too, so no stale lock is ever left.

#include "sim/checks/input_error.h"
#include "sim/outputs/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace sim {

std::optional<long> lockFile(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (descriptor < 0) {
        throw InputError(file.string() + ": cannot be written: " + std::strerror(errno));
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        close(descriptor);
        return std::nullopt;
    }
    return descriptor;
}

std::string lockedText(long handle) {
    std::string text;
    char buffer[4096];
    lseek(static_cast<int>(handle), 0, SEEK_SET);
    for (;;) {
        const ssize_t got = read(static_cast<int>(handle), buffer, sizeof buffer);
        if (got <= 0 || text.size() > (1 << 16)) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

void appendLocked(long handle, const std::string& line) {
    lseek(static_cast<int>(handle), 0, SEEK_END);
    if (write(static_cast<int>(handle), line.data(), line.size()) !=
        static_cast<ssize_t>(line.size())) {
        throw std::runtime_error(std::string("cannot write .volmira-sim: ") + std::strerror(errno));
    }
}

void unlockFile(long handle) { close(static_cast<int>(handle)); }

// A shared lock conflicts only with a holder's exclusive one, so two commands
// looking at the same folder at once never see each other.
bool lockHeld(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0) {
        return false;
    }
    const bool held = flock(descriptor, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(descriptor);
    return held;
}

void nameHeldFolderForChildren(const std::filesystem::path&) {}

std::optional<std::filesystem::path> folderHeldByParent() { return std::nullopt; }

} // namespace sim
