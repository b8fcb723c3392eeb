#pragma once
// Volmira.vrec, everything the plugin was told in one script run. Written by the
// recorder build, read by volmira-sim replay. All numbers are little-endian.
//
// Header: magic (8 bytes), format version (u32), catalogue fingerprint (u64),
// length of the plugin version (u8) and its text. Then blocks, each one flush of
// the recorder: payload length (u32), FNV-1a 64 of the payload (u64), payload.
// A payload holds whole events, each a tag byte and its fields:
//   'I' Volmira.ini as read: present (u8), length (u32), the bytes
//   'T' a tick count the plugin read: u64
//   'W' a scriptWait: milliseconds (u32)
//   'C' a native call: hash (u64); each non-address slot as u32 in push order;
//       the result's bytes; then, for each address the native may write
//       through, the bytes found there after the call. The sizes all follow
//       from the hash (game/native_shapes.h).

#include <cstddef>
#include <cstdint>

namespace recorder {

inline constexpr unsigned char magic[8] = {'V', 'O', 'L', 'M', 'V', 'R', 'E', 'C'};
inline constexpr std::uint32_t formatVersion = 1;
inline constexpr std::size_t blockHeaderSize = 12;

enum class Tag : unsigned char {
    Configuration = 'I',
    Tick = 'T',
    Wait = 'W',
    Call = 'C',
};

inline constexpr std::uint64_t fnvOffset = 0xCBF29CE484222325;
inline constexpr std::uint64_t fnvPrime = 0x100000001B3;

constexpr std::uint64_t fnv1a(const unsigned char* bytes, std::size_t size,
                              std::uint64_t hash = fnvOffset) {
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * fnvPrime;
    }
    return hash;
}

} // namespace recorder
