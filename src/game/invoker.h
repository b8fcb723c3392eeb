#pragma once
// The one way into the game: every native is a hash, its arguments one 64-bit
// slot each, and its result copied out before anything else can reuse the
// hook's result storage.

#include "platform/hook.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace game {

template <typename T> constexpr bool isPointerSlot = std::is_pointer_v<T>;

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

#if defined(VOLMIRA_RECORDER)
#include "recorder/record_call.h"
#endif

namespace game {

template <typename R, typename... Args> R invoke(std::uint64_t hash, Args... args) {
    nativeInit(hash);
    (nativePush64(toSlot(args)), ...);
#if defined(VOLMIRA_RECORDER)
    const HookSlot* result = nativeCall();
    recorder::recordCall<R>(hash, result, args...);
    return readResult<R>(result);
#else
    return readResult<R>(nativeCall());
#endif
}

} // namespace game
