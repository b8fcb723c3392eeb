#pragma once
// Which slots of a native's call carry an address. Addresses change from run
// to run: a recording leaves them out, and a trace or a description of a call
// writes them as "ptr". The recorder's shapes of the natives say which they
// are, so that every reader agrees with what the recorder kept.

#include "game/native_shapes.h"

#include <cstddef>
#include <cstdint>

namespace host {

constexpr bool isAddressSlot(const recorder::NativeShape& shape, std::size_t slot) {
    return slot < shape.slotCount && (shape.addressSlots >> slot & 1u) != 0;
}

// False for a native not in the catalogue: all its slots are shown as numbers.
constexpr bool isAddressSlot(const recorder::NativeShape* shape, std::size_t slot) {
    return shape != nullptr && isAddressSlot(*shape, slot);
}

} // namespace host
