#pragma once
// Every path a command is given is checked before its first frame: a run that
// could not write its results never starts, and a refused path leaves nothing
// behind. Each check throws InputError naming the path and the reason.

#include "sim/checks/input_error.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace sim {

// A file to read: it exists, is a regular file (no folder, pipe or device),
// and opens.
void checkInputFile(const std::filesystem::path& file);
// The whole of a file to read, checked as above and refused when it holds
// more than `limit` bytes (each reader documents its limit in docs/sim.md).
std::string readInputFile(const std::filesystem::path& file, std::uintmax_t limit);
// Where `file` lies in `folder` or under it, links resolved, relative to it;
// nothing when it lies elsewhere.
std::optional<std::filesystem::path> placeInside(const std::filesystem::path& folder,
                                                 const std::filesystem::path& file);
// A folder to write into: one that takes new files, or one that can be made
// where the nearest folder that exists takes new ones.
void checkOutputFolder(const std::filesystem::path& folder);
// A file to write: no folder, in a folder that takes new files or can be made.
void checkOutputFile(const std::filesystem::path& file);

} // namespace sim
