#pragma once
// A file locked for one process alone, on each system its own way; the lock
// goes when the handle closes or the process ends, however it ends.

#include <filesystem>
#include <optional>
#include <string>

namespace sim {

// Opens (creating if need be, never through a link) and locks `file`: the
// handle, or nothing when another process holds it. Throws InputError when it
// cannot be opened.
std::optional<long> lockFile(const std::filesystem::path& file);
// What the locked file holds, and `line` appended to it.
std::string lockedText(long handle);
void appendLocked(long handle, const std::string& line);
void unlockFile(long handle);
// Whether some process holds `file` locked now; false when it does not exist.
bool lockHeld(const std::filesystem::path& file);

// Where child processes are this program started again (Windows), a child's
// claim inside the folder its parent holds is the parent's own work: the
// parent names that folder for its children, and a child asks for it.
// Elsewhere the children are forked and claim nothing: these do nothing.
void nameHeldFolderForChildren(const std::filesystem::path& folder);
std::optional<std::filesystem::path> folderHeldByParent();

} // namespace sim
