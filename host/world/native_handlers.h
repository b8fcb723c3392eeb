#pragma once
// Shared by the files that install the world's native handlers, one per concern.

#include "game/vector3.h"
#include "host/native_call.h"
#include "host/world/world.h"

#include <cstdint>
#include <functional>

namespace world {

inline constexpr std::uint32_t playerId = 0;

// Installs `handler` for the native and notes that the world answers it.
void answer(std::uint64_t hash, std::function<void(host::NativeCall&)> handler);

inline Vector3 toVector3(const Vec3& value) {
    return {static_cast<float>(value.x), static_cast<float>(value.y), static_cast<float>(value.z)};
}

void installEntityNatives(World& world);
void installSeatNatives(World& world);
void installTaskNatives(World& world);
void installModelNatives(World& world);
void installInputNatives(World& world);
void installScreenNatives(World& world);
void installMathNatives();
void installFlightControlNatives(World& world);
void installTrialNatives(World& world);

} // namespace world
