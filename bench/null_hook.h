#pragma once
// A stand-in for the script hook that only answers: each native gets the answer
// set for its hash at once, and nothing is kept unless a trace is asked for.
// What the plugin costs beyond its native calls is measured against it.

#include "game/vector3.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace bench {

inline constexpr std::size_t maxSlots = 16;

struct TracedCall {
    std::uint64_t hash = 0;
    std::size_t slotCount = 0;
    std::array<std::uint64_t, maxSlots> slots{};
};

void clearAnswers();
void answerHandle(std::uint64_t hash, std::uint32_t value);
void answerFloat(std::uint64_t hash, float value);
void answerVector(std::uint64_t hash, const Vector3& value);

// GetTickCount64 answers a clock that only moves when told, and never back:
// the plugin keeps the ticks it has seen.
void advanceClock(std::uint64_t milliseconds);

// Records the calls made until stopTrace, up to a tick's worth, without allocating.
void startTrace();
std::span<const TracedCall> stopTrace();

} // namespace bench
