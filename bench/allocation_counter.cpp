/*
 * Replaces malloc, calloc and realloc with versions that add one to a single process-wide counter
 * per call and then forward to glibc's own entry points. allocationCount reads that counter, so
 * the difference of two reads counts the calls made between them.
 */
#include "bench/allocation_counter.h"

#include <cstddef>

// glibc's own entry points, which a program's malloc may forward to.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* block, std::size_t size);

namespace {

std::uint64_t allocations = 0;

} // namespace

std::uint64_t bench::allocationCount() { return allocations; }

extern "C" void* malloc(std::size_t size) {
    ++allocations;
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) {
    ++allocations;
    return __libc_calloc(count, size);
}

// Counted on every call, whatever realloc ends up doing with the block.
extern "C" void* realloc(void* block, std::size_t size) {
    ++allocations;
    return __libc_realloc(block, size);
}
