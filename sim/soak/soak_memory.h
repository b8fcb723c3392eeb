#pragma once
// The process's memory, comparable between two moments of one run.

#include <cstdint>

namespace sim {

struct MemoryReading {
    std::uint64_t bytes;
    const char* measure; // what `bytes` counts, for the report
};

MemoryReading processMemory();

} // namespace sim
