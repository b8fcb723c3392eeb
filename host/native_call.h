#pragma once
// One native call as the stand-in hook sees it: the slots the plugin pushed
// and the result storage a handler fills.

#include "game/vector3.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace host {

struct NativeCall {
    std::uint64_t frame = 0;
    std::uint64_t hash = 0;
    std::vector<std::uint64_t> slots;
    std::array<std::uint64_t, 4> result{};

    std::size_t argumentCount() const { return slots.size(); }
    // A slot the plugin did not push reads as 0, so a handler that asks for more arguments than
    // were given sees zeroes.
    std::uint64_t slot(std::size_t index) const { return index < slots.size() ? slots[index] : 0; }
    std::uint32_t handleArg(std::size_t index) const {
        return static_cast<std::uint32_t>(slot(index));
    }
    std::int32_t intArg(std::size_t index) const { return static_cast<std::int32_t>(slot(index)); }
    float floatArg(std::size_t index) const { return std::bit_cast<float>(handleArg(index)); }
    template <typename T> T* pointerArg(std::size_t index) const {
        return reinterpret_cast<T*>(static_cast<std::uintptr_t>(slot(index)));
    }

    // Stored as its 32-bit pattern and not sign-extended: -1 becomes 0xFFFFFFFF, and intResult
    // casts it back to -1.
    void returnInt(std::int32_t value) { result[0] = static_cast<std::uint32_t>(value); }
    void returnHandle(std::uint32_t value) { result[0] = value; }
    void returnFloat(float value) { result[0] = std::bit_cast<std::uint32_t>(value); }
    void returnVector(const Vector3& value) { std::memcpy(result.data(), &value, sizeof value); }

    std::int32_t intResult() const { return static_cast<std::int32_t>(result[0]); }
    float floatResult() const {
        return std::bit_cast<float>(static_cast<std::uint32_t>(result[0]));
    }
    Vector3 vectorResult() const {
        Vector3 value;
        std::memcpy(static_cast<void*>(&value), result.data(), sizeof value);
        return value;
    }
};

} // namespace host
