#pragma once
// The game's names of the natives, for traces, descriptions of calls and
// tests; linked into the stand-in and the simulator, never into the plugin.
// Everything else about a native is its shape (game/native_shapes.h).

#include <cstdint>
#include <string_view>

namespace game {

// "-" for a native the game's interface leaves unnamed; empty for a hash not in
// the catalogue.
std::string_view nativeName(std::uint64_t hash);

} // namespace game
