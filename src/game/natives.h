#pragma once
// Typed operations for every native of the catalogue, named as the game names
// them: natives::GET_ENTITY_COORDS(entity, FALSE) and so on.

#include "game/invoker.h"
#include "game/types.h"
#include "game/vector3.h"

#include <cstdint>

namespace game {

template <typename Signature> struct NativeOperation;

template <typename R, typename... Args> struct NativeOperation<R(Args...)> {
    std::uint64_t hash;

    R operator()(Args... args) const { return invoke<R>(hash, args...); }
};

} // namespace game

namespace natives {

inline constexpr BOOL FALSE = 0;
inline constexpr BOOL TRUE = 1;

#define VOLMIRA_NATIVE(name, hash, result, ...)                                                    \
    inline constexpr game::NativeOperation<result(__VA_ARGS__)> name{hash};
#define VOLMIRA_NATIVE_BY_HASH VOLMIRA_NATIVE
#include "game/natives.def"
#undef VOLMIRA_NATIVE_BY_HASH
#undef VOLMIRA_NATIVE

} // namespace natives
