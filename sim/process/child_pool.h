#pragma once
// Work done side by side in child processes, as many at a time as there are
// processors: the plugin's module-level state and the stand-in hook's belong to
// one process, so each world run needs its own. Where a process can fork
// (Linux), a child does its work in place and sends back a few numbers through
// a pipe; where it cannot (Windows), a child is this program started again with
// the work's command-line arguments, and answers only through its exit status.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace sim {

using ChildAnswer = std::vector<double>;
// Arguments in the platform's own strings, so that paths keep every character.
using ChildArguments = std::vector<std::filesystem::path::string_type>;

struct ChildWork {
    std::size_t count = 0;
    // What child i does in a forked process. Its answer must fit in a pipe's
    // buffer: some thousands of numbers at most. What it throws is printed on
    // one line, and the child has failed.
    std::function<ChildAnswer(std::size_t)> run;
    // Where there is no fork: the arguments child i starts this program with;
    // exit status 0 answers an empty answer. Work without them is Linux's only.
    std::function<ChildArguments(std::size_t)> arguments;
};

// At most `most` children at a time from now on (--jobs); 0 for one a
// processor, the default.
void limitChildren(std::size_t most);
// How many run at a time.
std::size_t childrenAtATime();

// While children run, and standard error is a terminal, a line there says how
// many of them are done; nothing when it is not one.

// What each child answered, in order, or nothing for one that failed (threw,
// crashed, exited with another status, or could not start).
std::vector<std::optional<ChildAnswer>> runChildren(const ChildWork& work);

} // namespace sim
