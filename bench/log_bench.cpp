// One log record with Volmira.log open, as in the game: the text, the line
// break and the flush that hands it to the system at once; beside it the floor,
// the same bytes written and flushed bare to the same file; and one record with
// the log not open, as in the tick benchmarks.

#include "base/log.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr const char* recordText = "correcting approach";
// The bytes a record puts into the file.
constexpr char recordLine[] = "correcting approach\n";

// Opens the log in `directory`; a directory named Volmira.log there makes the
// opening fail, which leaves the log closed for the benchmarks that follow.
void openLogIn(const std::filesystem::path& directory) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(directory);
    openLog();
    std::filesystem::current_path(previous);
}

char scratchPattern[] = "/tmp/volmira-bench-XXXXXX";
bool scratchMade = false;

void removeScratchDirectory() { std::filesystem::remove_all(scratchPattern); }

// Both file benchmarks write Volmira.log in this directory, made on first use
// and removed when the program ends; empty when it cannot be made.
std::filesystem::path scratchDirectory() {
    if (!scratchMade) {
        if (mkdtemp(scratchPattern) == nullptr) {
            return {};
        }
        scratchMade = true;
        std::atexit(removeScratchDirectory);
    }
    return scratchPattern;
}

void logRecordToFile(benchmark::State& state) {
    const std::filesystem::path scratch = scratchDirectory();
    if (scratch.empty()) {
        state.SkipWithError("no scratch directory");
        return;
    }
    openLogIn(scratch);
    for (auto _ : state) {
        logRecord(recordText);
    }
    std::filesystem::create_directories(scratch / "closed" / "Volmira.log");
    openLogIn(scratch / "closed");
}

// The floor of a record: the log's file opened as the log opens it, and each
// time the record's bytes in one write and a flush, nothing else.
void bareWriteToFile(benchmark::State& state) {
    const std::filesystem::path scratch = scratchDirectory();
    std::FILE* file =
        scratch.empty() ? nullptr : std::fopen((scratch / "Volmira.log").c_str(), "w");
    if (file == nullptr) {
        state.SkipWithError("no scratch file");
        return;
    }
    for (auto _ : state) {
        std::fwrite(recordLine, 1, sizeof recordLine - 1, file);
        std::fflush(file);
    }
    std::fclose(file);
}

// What a record costs the tick benchmarks, which run with the log never opened:
// the log finds no file and drops the text.
void logRecordNotOpen(benchmark::State& state) {
    for (auto _ : state) {
        logRecord(recordText);
    }
}

} // namespace

BENCHMARK(logRecordToFile);
BENCHMARK(bareWriteToFile);
BENCHMARK(logRecordNotOpen);
