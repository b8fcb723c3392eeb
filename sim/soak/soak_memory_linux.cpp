#include "host/address_sanitizer.h"
#include "sim/soak/soak_memory.h"

#include <cstddef>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

#if defined(VOLMIRA_ASAN)
// The sanitizer runtime's own count; not every compiler ships a header declaring it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace sim {

#if defined(VOLMIRA_ASAN)
// AddressSanitizer keeps freed blocks resident in its quarantine on purpose, so
// the resident size says little; its allocator's live bytes are what grow.
MemoryReading processMemory() {
    return {__sanitizer_get_current_allocated_bytes(), "heap in use (AddressSanitizer allocator)"};
}
#else
// Resident pages, once glibc has handed its free ones back, so that what was
// freed is not counted.
MemoryReading processMemory() {
    malloc_trim(0);
    std::uint64_t totalPages = 0;
    std::uint64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return {residentPages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE)), "resident set size"};
}
#endif

} // namespace sim
