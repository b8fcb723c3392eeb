#pragma once
// What a recording holds of each native, derived from the rows of natives.def:
// how many slots, which carry addresses the native writes through and how many
// bytes each, and the size of the result. The fingerprint of this table goes
// into every recording, so a recording is only replayed by a plugin that makes
// the same calls with the same shapes. It lives beside natives.def, which it is
// derived from; the recording's format and its file are recorder/'s.

#include "game/types.h"
#include "game/vector3.h"
#include "recorder/format.h"

#include <array>
#include <cstdint>
#include <type_traits>

namespace recorder {

inline constexpr std::size_t maximumSlots = 16;

struct NativeShape {
    std::uint64_t hash = 0;
    std::uint8_t slotCount = 0;
    std::uint32_t addressSlots = 0; // bit i: slot i is an address, never compared
    std::array<std::uint8_t, maximumSlots> writeSizes{}; // bytes written through slot i
    std::uint8_t resultSize = 0;
};

template <typename T> constexpr std::uint8_t writeSize() {
    if constexpr (std::is_pointer_v<T> && !std::is_const_v<std::remove_pointer_t<T>>) {
        return sizeof(std::remove_pointer_t<T>);
    } else {
        return 0;
    }
}

template <typename R> constexpr std::uint8_t resultSize() {
    if constexpr (std::is_void_v<R>) {
        return 0;
    } else {
        return sizeof(R);
    }
}

template <typename R, typename... Args>
constexpr NativeShape shapeOf(std::uint64_t hash, R (*)(Args...)) {
    static_assert(sizeof...(Args) <= maximumSlots);
    NativeShape shape;
    shape.hash = hash;
    shape.slotCount = sizeof...(Args);
    shape.resultSize = resultSize<R>();
    std::size_t slot = 0;
    ((shape.addressSlots |= (std::is_pointer_v<Args> ? 1u << slot : 0u),
      shape.writeSizes[slot] = writeSize<Args>(), ++slot),
     ...);
    return shape;
}

#define VOLMIRA_NATIVE(name, hash, result, ...)                                                    \
    shapeOf(hash, static_cast<result (*)(__VA_ARGS__)>(nullptr)),
#define VOLMIRA_NATIVE_BY_HASH VOLMIRA_NATIVE
inline constexpr NativeShape nativeShapes[] = {
#include "game/natives.def"
};
#undef VOLMIRA_NATIVE_BY_HASH
#undef VOLMIRA_NATIVE

constexpr const NativeShape* findShape(std::uint64_t hash) {
    for (const NativeShape& shape : nativeShapes) {
        if (shape.hash == hash) {
            return &shape;
        }
    }
    return nullptr;
}

constexpr std::uint64_t catalogueFingerprint() {
    std::uint64_t fingerprint = fnvOffset;
    for (const NativeShape& shape : nativeShapes) {
        const auto mix = [&](std::uint64_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) {
                const unsigned char byte = static_cast<unsigned char>(value >> (8 * i));
                fingerprint = fnv1a(&byte, 1, fingerprint);
            }
        };
        mix(shape.hash, 8);
        mix(shape.slotCount, 1);
        mix(shape.addressSlots, 4);
        for (const std::uint8_t size : shape.writeSizes) {
            mix(size, 1);
        }
        mix(shape.resultSize, 1);
    }
    return fingerprint;
}

} // namespace recorder
