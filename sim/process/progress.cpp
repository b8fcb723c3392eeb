/*
 * Draws a count of finished pieces on standard error as one line, rewritten in place with a
 * carriage return and an erase-line sequence and cleared on destruction if it was ever drawn. A
 * process-wide flag silences new lines in children, and a process-wide pointer lets a living
 * WholeJobProgress serve every batch.
 */
#include "sim/process/progress.h"

#include <cstdio>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace sim {
namespace {

bool silenced = false;
Progress* wholeJob = nullptr;

bool standardErrorIsTerminal() {
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(STDERR_FILENO) != 0;
#endif
}

} // namespace

// Whether the line is shown is fixed here, so silencing a process affects only Progress made after
// it.
Progress::Progress(std::uint64_t total, std::string unit, std::chrono::seconds after)
    : total(total), unit(std::move(unit)), shown(!silenced && standardErrorIsTerminal()),
      after(after), start(std::chrono::steady_clock::now()), last(start) {}

void Progress::silenceThisProcess() { silenced = true; }

Progress::~Progress() {
    if (drawn) {
        std::fprintf(stderr, "\r\033[K");
        std::fflush(stderr);
    }
}

void Progress::reached(std::uint64_t count) {
    done = count;
    if (!shown) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // Nothing is drawn before `after` has passed, then at most once a second, except that reaching
    // the total always draws: with a total of 10, the tenth piece prints even 0.3 s after the last
    // line.
    if (now - start < after || (now - last < std::chrono::seconds(1) && done < total)) {
        return;
    }
    last = now;
    const double elapsed = std::chrono::duration<double>(now - start).count();
    // An unknown total, 0, prints the count alone, without "of".
    if (total == 0) {
        std::fprintf(stderr, "\r\033[K%llu %s done, %.0f s", static_cast<unsigned long long>(done),
                     unit.c_str(), elapsed);
    } else {
        std::fprintf(stderr, "\r\033[K%llu of %llu %s done, %.0f s",
                     static_cast<unsigned long long>(done), static_cast<unsigned long long>(total),
                     unit.c_str(), elapsed);
    }
    std::fflush(stderr);
    drawn = true;
}

WholeJobProgress::WholeJobProgress(std::uint64_t total) : progress(total) { wholeJob = &progress; }

WholeJobProgress::~WholeJobProgress() { wholeJob = nullptr; }

// Answers the living job's progress when there is one; otherwise it builds a Progress for `count`
// pieces inside `batch`, which the caller keeps for the batch's life.
Progress& WholeJobProgress::forBatch(std::optional<Progress>& batch, std::uint64_t count) {
    return wholeJob != nullptr ? *wholeJob : batch.emplace(count);
}

} // namespace sim
