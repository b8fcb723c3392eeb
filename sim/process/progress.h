#pragma once
// Signs of life for long work, on standard error and only when it is a
// terminal: a log or a pipe gets nothing. One line, rewritten in place at
// most once a second, and cleared when the work ends.

#include <chrono>
#include <cstdint>
#include <string>

namespace sim {

class Progress {
  public:
    // Work of `total` pieces (child processes, frames), shown once it has
    // taken `after` of wall time.
    explicit Progress(std::uint64_t total, std::string unit = "runs",
                      std::chrono::seconds after = std::chrono::seconds(0));
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    void oneDone() { reached(done + 1); }
    // In a child process, whose parent shows the progress of all: nothing.
    static void silenceThisProcess();
    // `count` of the pieces are done.
    void reached(std::uint64_t count);

  private:
    std::uint64_t total;
    std::uint64_t done = 0;
    std::string unit;
    bool shown;
    bool drawn = false;
    std::chrono::seconds after;
    std::chrono::steady_clock::time_point start;
    std::chrono::steady_clock::time_point last;
};

} // namespace sim
