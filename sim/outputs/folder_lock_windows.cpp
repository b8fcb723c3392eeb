// A file opened with no sharing: no other process can open it while the
// handle is open, and the system closes it when the process ends.

#include "sim/checks/input_error.h"
#include "sim/outputs/folder_lock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <stdexcept>
#include <sys/stat.h>

namespace sim {

// With _SH_DENYRW the open itself is the lock: while this descriptor stays open, any other open of
// the file fails.
std::optional<long> lockFile(const std::filesystem::path& file) {
    int descriptor = -1;
    const errno_t error = _wsopen_s(&descriptor, file.c_str(), _O_RDWR | _O_CREAT | _O_BINARY,
                                    _SH_DENYRW, _S_IREAD | _S_IWRITE);
    // A refused share shows as EACCES; only for a file that already exists is that taken as
    // another holder, otherwise the error is thrown below.
    if (error == EACCES && std::filesystem::exists(file)) {
        return std::nullopt;
    }
    if (error != 0) {
        throw InputError(file.string() + ": cannot be written: " + std::strerror(error));
    }
    return descriptor;
}

std::string lockedText(long handle) {
    std::string text;
    char buffer[4096];
    _lseek(static_cast<int>(handle), 0, SEEK_SET);
    for (;;) {
        const int got = _read(static_cast<int>(handle), buffer, sizeof buffer);
        // Stops at end of file, at a read error, or once over 65536 bytes are gathered, so at most
        // one 4096-byte chunk past that limit is returned.
        if (got <= 0 || text.size() > (1 << 16)) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

void appendLocked(long handle, const std::string& line) {
    // Seeks to the end first, whatever position lockedText left, so the line is appended; a short
    // or failed write throws.
    _lseek(static_cast<int>(handle), 0, SEEK_END);
    if (_write(static_cast<int>(handle), line.data(), static_cast<unsigned>(line.size())) !=
        static_cast<int>(line.size())) {
        throw std::runtime_error(std::string("cannot write .volmira-sim: ") + std::strerror(errno));
    }
}

void unlockFile(long handle) { _close(static_cast<int>(handle)); }

bool lockHeld(const std::filesystem::path& file) {
    int descriptor = -1;
    const errno_t error =
        _wsopen_s(&descriptor, file.c_str(), _O_RDONLY | _O_BINARY, _SH_DENYNO, _S_IREAD);
    // An open that demands no sharing succeeds unless a holder denies it; a missing file, or any
    // other error, counts as not held.
    if (error == 0) {
        _close(descriptor);
        return false;
    }
    return error == EACCES && std::filesystem::exists(file);
}

namespace {
constexpr const wchar_t* heldFolderVariable = L"VOLMIRA_SIM_HELD_FOLDER";
} // namespace

void nameHeldFolderForChildren(const std::filesystem::path& folder) {
    // Set in this process's own environment, which children started afterwards inherit.
    _wputenv_s(heldFolderVariable, folder.c_str());
}

std::optional<std::filesystem::path> folderHeldByParent() {
    const wchar_t* folder = _wgetenv(heldFolderVariable);
    // Unset and empty both mean no held folder.
    if (folder == nullptr || *folder == L'\0') {
        return std::nullopt;
    }
    return std::filesystem::path(folder);
}

} // namespace sim
