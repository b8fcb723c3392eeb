#pragma once
// A file locked for one process alone, on each system its own way; the lock
// goes when the handle closes or the process ends, however it ends.

#include <filesystem>
#include <optional>
#include <string>

namespace sim {

// Opens (creating if need be) and locks `file`: the handle, or nothing when
// another process holds it. Throws InputError when it cannot be opened.
std::optional<long> lockFile(const std::filesystem::path& file);
// What the locked file holds, and `line` appended to it.
std::string lockedText(long handle);
void appendLocked(long handle, const std::string& line);
void unlockFile(long handle);

} // namespace sim
