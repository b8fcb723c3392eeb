#pragma once
// A run's folder holds only that run: the files a run or a replay writes are
// removed before it starts, so that a Volmira.ini an earlier run left cannot
// change the key, nor an earlier log run on into this one. The same scenario
// gives the same bytes in any folder.

#include <filesystem>

namespace sim {

// Makes `folder` if need be and removes from it every file a run or a replay
// writes; anything else in it stays.
void prepareRunFolder(const std::filesystem::path& folder);

} // namespace sim
