#pragma once
// How a native's arguments become the hook's 64-bit slots and how its result is
// read back: shared by the invoker and the recorder build's record of each call.

#include "platform/hook.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace game {

template <typename T> std::uint64_t toSlot(T value) {
    if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<std::uintptr_t>(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return std::bit_cast<std::uint32_t>(value);
    } else {
        static_assert(std::is_integral_v<T> && sizeof(T) <= 4, "natives take 32-bit values");
        // Zero-extended on purpose: the game reads 32 bits and expects the rest clear.
        return static_cast<std::uint32_t>(value);
    }
}

template <typename R> R readResult(const HookSlot* storage) {
    if constexpr (std::is_void_v<R>) {
        return;
    } else {
        static_assert(std::is_trivially_copyable_v<R>);
        R result{};
        std::memcpy(static_cast<void*>(&result), storage, sizeof(R));
        return result;
    }
}

} // namespace game
