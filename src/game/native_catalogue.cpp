#include "game/native_catalogue.h"

#include "game/native_shapes.h"

#include <iterator>

namespace game {
namespace {

// In the order of the rows, as the shapes are.
#define VOLMIRA_NATIVE(name, hash, result, ...) #name,
#define VOLMIRA_NATIVE_BY_HASH(name, hash, result, ...) "-",
constexpr std::string_view names[] = {
#include "game/natives.def"
};
#undef VOLMIRA_NATIVE_BY_HASH
#undef VOLMIRA_NATIVE

static_assert(std::size(names) == std::size(nativeShapes));

} // namespace

std::string_view nativeName(std::uint64_t hash) {
    const NativeShape* shape = findShape(hash);
    return shape != nullptr ? names[shape - nativeShapes] : std::string_view();
}

} // namespace game
