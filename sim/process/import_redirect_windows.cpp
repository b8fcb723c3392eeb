/*
 * Finds a named import of a module loaded in this process by walking its PE headers in memory, and
 * overwrites that import's address-table slot with another address. at turns relative addresses
 * into pointers from the module's base, and writeSlot makes the slot writable just long enough to
 * change it. Only the first slot found is changed.
 */
#include "sim/process/import_redirect.h"

#include <cstdint>
#include <cstring>

namespace {

template <typename T> T* at(HMODULE module, DWORD relativeAddress) {
    return reinterpret_cast<T*>(reinterpret_cast<std::uint8_t*>(module) + relativeAddress);
}

void writeSlot(IMAGE_THUNK_DATA* slot, const void* replacement) {
    DWORD previous = 0;
    // The address table may be mapped read-only once imports are bound, so it is made writable and
    // its old protection put back afterwards.
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &previous);
    slot->u1.Function = reinterpret_cast<ULONGLONG>(replacement);
    VirtualProtect(slot, sizeof *slot, previous, &previous);
}

} // namespace

bool redirectImport(HMODULE module, const char* library, const char* function,
                    const void* replacement) {
    const auto* headers =
        at<IMAGE_NT_HEADERS>(module, static_cast<DWORD>(at<IMAGE_DOS_HEADER>(module, 0)->e_lfanew));
    const IMAGE_DATA_DIRECTORY& imports =
        headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0) {
        return false;
    }
    for (auto* entry = at<IMAGE_IMPORT_DESCRIPTOR>(module, imports.VirtualAddress);
         entry->Name != 0; ++entry) {
        // Library names compare without regard to case, as Windows treats them; function names
        // compare exactly.
        if (_stricmp(at<const char>(module, entry->Name), library) != 0) {
            continue;
        }
        // The lookup table keeps the names; the address table beside it is what calls go through.
        const DWORD lookup =
            entry->OriginalFirstThunk != 0 ? entry->OriginalFirstThunk : entry->FirstThunk;
        auto* name = at<IMAGE_THUNK_DATA>(module, lookup);
        auto* slot = at<IMAGE_THUNK_DATA>(module, entry->FirstThunk);
        for (; name->u1.AddressOfData != 0; ++name, ++slot) {
            // Imports by ordinal carry no name to compare and are passed over.
            if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal)) {
                continue;
            }
            const auto* byName =
                at<IMAGE_IMPORT_BY_NAME>(module, static_cast<DWORD>(name->u1.AddressOfData));
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0) {
                writeSlot(slot, replacement);
                return true;
            }
        }
    }
    return false;
}
