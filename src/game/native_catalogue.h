#pragma once
// What the stand-in hook needs to know of each native: its name for traces and
// which argument slots carry addresses. Built from the same rows as natives.h.

#include <cstdint>
#include <span>
#include <string_view>

namespace game {

struct NativeInfo {
    std::uint64_t hash;
    std::string_view name; // "-" for natives known only by hash
    std::uint8_t argumentCount;
    std::uint32_t pointerSlots; // bit i set: slot i is an address
};

std::span<const NativeInfo> nativeCatalogue();
const NativeInfo* findNative(std::uint64_t hash);

} // namespace game
