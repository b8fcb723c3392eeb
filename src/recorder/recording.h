#pragma once
// The recorder's file: events go into a block in memory that is handed to the
// system when full, at least once a second and when the recording ends, so a
// crash loses at most the last second. A recording that cannot be written, or
// would grow past its bound, stops with one log record; the plugin runs on.

#include <cstddef>
#include <cstdint>

namespace recorder {

inline constexpr std::uint64_t recordingBound = 256ull << 20;
inline constexpr std::size_t blockCapacity = 64u << 10;
inline constexpr std::uint64_t flushIntervalMs = 1000;
// A larger Volmira.ini stops the recording before anything is recorded.
inline constexpr std::size_t configurationBound = 32u << 10;

// Starts Volmira.vrec afresh beside the log, with Volmira.ini as it is now.
// `catalogueFingerprint` is that of the plugin's native catalogue
// (game/native_shapes.h): a replay refuses a recording made with other shapes.
void start(std::uint64_t catalogueFingerprint);
// Flushes and closes the recording; nothing is recorded afterwards.
void finish();

// The pieces of start(), for any file name and bound.
void startRecording(const char* fileName, std::uint64_t bound, std::uint64_t catalogueFingerprint);
void recordConfiguration(const char* fileName);

// Room for one event of `size` bytes in the current block, or nullptr when
// nothing is being recorded (any more).
unsigned char* reserve(std::size_t size);

void recordTick(std::uint64_t tick);
// Also where the clock is checked for the once-a-second flush.
void recordWait(std::uint32_t milliseconds);

} // namespace recorder
