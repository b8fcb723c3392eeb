// One log record with Volmira.log open, as in the game: the text, the line
// break and the flush that hands it to the system at once; and one with the
// log not open, as in the tick benchmarks.

#include "runtime/log.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

// Opens the log in `directory`; a directory named Volmira.log there makes the
// opening fail, which leaves the log closed for the benchmarks that follow.
void openLogIn(const std::filesystem::path& directory) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(directory);
    openLog();
    std::filesystem::current_path(previous);
}

void logRecordToFile(benchmark::State& state) {
    char pattern[] = "/tmp/volmira-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        state.SkipWithError("no scratch directory");
        return;
    }
    const std::filesystem::path scratch = pattern;
    openLogIn(scratch);
    for (auto _ : state) {
        logRecord("correcting approach");
    }
    std::filesystem::create_directories(scratch / "closed" / "Volmira.log");
    openLogIn(scratch / "closed");
    std::filesystem::remove_all(scratch);
}

// What a record costs the tick benchmarks, which run with the log never opened:
// the stream finds itself unable to write and drops the text.
void logRecordNotOpen(benchmark::State& state) {
    for (auto _ : state) {
        logRecord("correcting approach");
    }
}

} // namespace

BENCHMARK(logRecordToFile);
BENCHMARK(logRecordNotOpen);
