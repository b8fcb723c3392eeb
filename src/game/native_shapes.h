#pragma once
// Each native's shape, derived from its row of natives.def and nowhere else:
// how many slots it takes, which carry addresses, which carry floats, what it
// writes through an address and what it answers. Every reader takes it from
// here: the recorder build keeps a call's bytes by it, the stand-in writes a
// call out by it, the replay and the soak answer by it. Names are not part of
// it (game/native_catalogue.h), so that the plugin carries none.

#include "game/types.h"
#include "game/vector3.h"
#include "recorder/format.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace game {

inline constexpr std::size_t maximumSlots = 16;

// What a native hands back, as its result or through an address it is given.
enum class Value : std::uint8_t { None, Int, Float, Vector };

constexpr std::uint8_t bytesOf(Value value) {
    switch (value) {
    case Value::None:
        return 0;
    case Value::Int:
    case Value::Float:
        return 4;
    case Value::Vector:
        return sizeof(Vector3);
    }
    return 0;
}

template <typename T> constexpr Value valueOf() {
    if constexpr (std::is_void_v<T>) {
        return Value::None;
    } else if constexpr (std::is_same_v<T, float>) {
        return Value::Float;
    } else if constexpr (std::is_same_v<T, Vector3>) {
        return Value::Vector;
    } else {
        static_assert(std::is_integral_v<T> && sizeof(T) == 4, "natives answer 32-bit values");
        return Value::Int;
    }
}

// A native may write through an address to something it can change; a const
// one (a text) it only reads.
template <typename T> constexpr Value writtenThrough() {
    if constexpr (std::is_pointer_v<T> && !std::is_const_v<std::remove_pointer_t<T>>) {
        return valueOf<std::remove_pointer_t<T>>();
    } else {
        return Value::None;
    }
}

struct NativeShape {
    std::uint64_t hash = 0;
    std::uint8_t slotCount = 0;
    std::uint32_t addressSlots = 0; // bit i: slot i is an address, never compared
    std::uint32_t floatSlots = 0;   // bit i: slot i carries a float's bits
    std::array<Value, maximumSlots> written{};
    Value result = Value::None;

    constexpr bool isAddress(std::size_t slot) const {
        return slot < slotCount && (addressSlots >> slot & 1u) != 0;
    }
    constexpr bool isFloat(std::size_t slot) const {
        return slot < slotCount && (floatSlots >> slot & 1u) != 0;
    }
    constexpr std::uint8_t writeSize(std::size_t slot) const {
        return slot < maximumSlots ? bytesOf(written[slot]) : 0;
    }
    constexpr std::uint8_t resultSize() const { return bytesOf(result); }
};

template <typename R, typename... Args>
constexpr NativeShape shapeOf(std::uint64_t hash, R (*)(Args...)) {
    static_assert(sizeof...(Args) <= maximumSlots);
    NativeShape shape;
    shape.hash = hash;
    shape.slotCount = sizeof...(Args);
    shape.result = valueOf<R>();
    std::size_t slot = 0;
    ((shape.addressSlots |= (std::is_pointer_v<Args> ? 1u << slot : 0u),
      shape.floatSlots |= (std::is_same_v<Args, float> ? 1u << slot : 0u),
      shape.written[slot] = writtenThrough<Args>(), ++slot),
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

// Null for a hash not in the catalogue.
constexpr const NativeShape* findShape(std::uint64_t hash) {
    for (const NativeShape& shape : nativeShapes) {
        if (shape.hash == hash) {
            return &shape;
        }
    }
    return nullptr;
}

} // namespace game

namespace recorder {

// Goes into every recording, so that a recording is only replayed by a plugin
// that makes the same calls with the same shapes. It takes in what a recording's
// bytes depend on, and only that: which slots are floats changes no byte.
// Evaluated while compiling, so that the table stays out of the plugin.
consteval std::uint64_t catalogueFingerprint() {
    std::uint64_t fingerprint = fnvOffset;
    for (const game::NativeShape& shape : game::nativeShapes) {
        const auto mix = [&](std::uint64_t value, int bytes) {
            for (int i = 0; i < bytes; ++i) {
                const unsigned char byte = static_cast<unsigned char>(value >> (8 * i));
                fingerprint = fnv1a(&byte, 1, fingerprint);
            }
        };
        mix(shape.hash, 8);
        mix(shape.slotCount, 1);
        mix(shape.addressSlots, 4);
        for (std::size_t slot = 0; slot < game::maximumSlots; ++slot) {
            mix(shape.writeSize(slot), 1);
        }
        mix(shape.resultSize(), 1);
    }
    return fingerprint;
}

} // namespace recorder
