#pragma once
// How a native call is written out, in one place for both forms: natives.trace,
// one tab-separated line per call, and the short form a replay names a call by
// when it differs from the recording. Slots that carry an address are written
// as "ptr" (the natives' shapes, game/native_shapes.h).

#include "host/native_call.h"

#include <cstdint>
#include <span>
#include <string>

namespace host {

// "FRAME\tHASH\tNAME\tSLOT...", each slot as 16 hexadecimal digits.
std::string traceLine(const NativeCall& call);

// "NAME(0x0000002A, 0x42C80000 (100), ptr)": names from the catalogue (the
// hash for a native not in it), float slots with their value beside their bits.
std::string describeCall(std::uint64_t hash, std::span<const std::uint64_t> slots);

} // namespace host
