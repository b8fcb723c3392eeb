#pragma once
// Counts the heap allocations of the whole process: malloc, calloc and realloc,
// which operator new goes through as well.

#include <cstdint>

namespace bench {

std::uint64_t allocationCount();

} // namespace bench
