#include "game/native_catalogue.h"

#include "game/types.h"
#include "game/vector3.h"

#include <type_traits>

namespace game {
namespace {

template <typename... Args> constexpr std::uint32_t pointerMask() {
    std::uint32_t mask = 0;
    std::uint32_t bit = 1;
    ((mask |= (std::is_pointer_v<Args> ? bit : 0u), bit <<= 1), ...);
    return mask;
}

template <typename R, typename... Args>
constexpr NativeInfo describe(std::uint64_t hash, std::string_view name, R (*)(Args...)) {
    return NativeInfo{hash, name, static_cast<std::uint8_t>(sizeof...(Args)),
                      pointerMask<Args...>()};
}

#define VOLMIRA_NATIVE(name, hash, result, ...)                                                    \
    describe(hash, #name, static_cast<result (*)(__VA_ARGS__)>(nullptr)),
#define VOLMIRA_NATIVE_BY_HASH(name, hash, result, ...)                                            \
    describe(hash, "-", static_cast<result (*)(__VA_ARGS__)>(nullptr)),

constexpr NativeInfo catalogue[] = {
#include "game/natives.def"
};

#undef VOLMIRA_NATIVE_BY_HASH
#undef VOLMIRA_NATIVE

} // namespace

std::span<const NativeInfo> nativeCatalogue() { return catalogue; }

const NativeInfo* findNative(std::uint64_t hash) {
    for (const NativeInfo& info : catalogue) {
        if (info.hash == hash) {
            return &info;
        }
    }
    return nullptr;
}

} // namespace game
