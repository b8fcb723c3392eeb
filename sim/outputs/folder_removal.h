#pragma once
// A folder of working runs taken out of the way at once and removed where the
// command does not wait for it: hundreds of megabytes in thousands of files
// take a minute to delete, which the command spent silent and deaf to Ctrl-C.

#include <filesystem>
#include <string_view>

namespace sim {

// The stem of the names a folder being removed is given (`stem-N`, beside it).
inline constexpr std::string_view leavingFolderStem = ".leaving-runs";

// Moves `folder` aside under a name of leavingFolderStem's (at once: it is gone
// from its place when this returns), unless it has one already, and removes it
// with all in it: on Linux in a process of its own that outlives this one and
// holds none of its files; elsewhere before this returns. Nothing is done
// for a folder that is not there, and errors are ignored: what is left goes
// with the next command that claims the folder around it.
void removeFolderSoon(const std::filesystem::path& folder);

// Each platform's half (folder_removal_linux.cpp, folder_removal_windows.cpp):
// `folder`, moved aside, removed.
void removeMovedFolder(const std::filesystem::path& folder);

} // namespace sim
