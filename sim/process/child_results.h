#pragma once
// Work done side by side in child processes, each answering a few numbers:
// the plugin's module-level state and the stand-in hook's belong to one
// process, so each world run needs its own.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace sim {

// Runs work(i) for every i below `count`, each in a child process of its own,
// as many at a time as there are processors. Answers what each returned, or
// nothing for one that failed (threw, crashed, or could not start). Each
// answer must fit in a pipe's buffer: some thousands of numbers at most.
std::vector<std::optional<std::vector<double>>>
resultsFromChildren(std::size_t count, const std::function<std::vector<double>(std::size_t)>& work);

} // namespace sim
