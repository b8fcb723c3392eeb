#pragma once
// Signs of life for long work, on standard error and only when it is a
// terminal: a log or a pipe gets nothing. One line, rewritten in place at
// most once a second, and cleared when the work ends.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace sim {

class Progress {
  public:
    // Work of `total` pieces (child processes, frames; 0 when not known
    // beforehand), shown once it has taken `after` of wall time.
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

// A job whose children run in batches (a band's worlds, a calibration's scans):
// while it lives, every batch counts on from where the last one ended, toward
// the job's total, instead of each batch counting from 0 to its own.
class WholeJobProgress {
  public:
    explicit WholeJobProgress(std::uint64_t total);
    ~WholeJobProgress();
    WholeJobProgress(const WholeJobProgress&) = delete;
    WholeJobProgress& operator=(const WholeJobProgress&) = delete;

    // The progress a batch counts into: the living job's, else `batch` made
    // for the batch's `count` pieces alone.
    static Progress& forBatch(std::optional<Progress>& batch, std::uint64_t count);

  private:
    Progress progress;
};

} // namespace sim
