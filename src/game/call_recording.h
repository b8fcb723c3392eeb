#pragma once
// Records one native call from inside game::invoke, where the types of its
// arguments say which slots are addresses and how much the native writes there.
// Included by game/invoker.h in the recorder build only.

#include "game/native_shapes.h"
#include "game/slots.h"
#include "platform/hook.h"
#include "recorder/format.h"
#include "recorder/recording.h"

#include <cstring>
#include <type_traits>

namespace recorder {

template <typename T> constexpr std::size_t slotBytes() {
    return std::is_pointer_v<T> ? 0 : sizeof(std::uint32_t);
}

template <typename T> void putSlot(unsigned char*& out, T value) {
    if constexpr (!std::is_pointer_v<T>) {
        const auto slot = static_cast<std::uint32_t>(game::toSlot(value));
        std::memcpy(out, &slot, sizeof slot);
        out += sizeof slot;
    }
}

template <typename T> void putWrite(unsigned char*& out, T value) {
    constexpr std::size_t size = game::bytesOf(game::writtenThrough<T>());
    if constexpr (size != 0) {
        if (value != nullptr) {
            std::memcpy(out, value, size);
        } else {
            std::memset(out, 0, size);
        }
        out += size;
    }
}

template <typename R, typename... Args>
void recordCall(std::uint64_t hash, const HookSlot* result, Args... args) {
    constexpr std::size_t resultSize = game::bytesOf(game::valueOf<R>());
    constexpr std::size_t size = 1 + sizeof hash + (slotBytes<Args>() + ... + 0) + resultSize +
                                 (game::bytesOf(game::writtenThrough<Args>()) + ... + 0);
    unsigned char* out = reserve(size);
    if (out == nullptr) {
        return;
    }
    *out++ = static_cast<unsigned char>(Tag::Call);
    std::memcpy(out, &hash, sizeof hash);
    out += sizeof hash;
    (putSlot(out, args), ...);
    std::memcpy(out, result, resultSize);
    out += resultSize;
    (putWrite(out, args), ...);
}

} // namespace recorder
