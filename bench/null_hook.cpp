/*
 * Answers each native call from a fixed table keyed by hash, and can record the calls of a tick.
 * nativeInit sets the current hash and, while tracing, opens a trace entry; nativePush64 adds
 * argument slots to it; nativeCall copies the matching answer into the shared result storage and
 * closes the entry. Answers are set by answerHandle, answerFloat and answerVector after
 * clearAnswers. GetTickCount64 returns a clock that moves only through advanceClock.
 */
#include "bench/null_hook.h"

#include "platform/hook.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {
namespace {

constexpr std::size_t answerSlots = 256;
constexpr std::size_t traceCapacity = 64;

struct Answer {
    std::uint64_t hash = 0;
    std::array<std::uint64_t, 3> result{};
};

// Direct-mapped by hash, so finding an answer costs the same for every native.
std::array<Answer, answerSlots> answers;
std::array<std::uint64_t, 3> resultStorage{};
std::uint64_t currentHash = 0;
// Far beyond 100 ms, as on any machine that has been running for a while.
std::uint64_t clockMs = 1'000'000;

bool tracing = false;
std::array<TracedCall, traceCapacity> traced;
std::size_t tracedCount = 0;

// Folds the high half into the low half before taking the slot, so hashes that differ only above
// bit 31 still spread: 0x0000000100000000 becomes 0x100000001, which is slot 1.
std::size_t answerIndex(std::uint64_t hash) { return (hash ^ (hash >> 32)) % answerSlots; }

void setAnswer(std::uint64_t hash, const std::array<std::uint64_t, 3>& result) {
    Answer& slot = answers[answerIndex(hash)];
    // Two answered natives sharing a slot would leave one of them with the other's answer, so that
    // case aborts; setting the same hash again replaces its answer.
    if (slot.hash != 0 && slot.hash != hash) {
        std::fprintf(stderr, "null hook: answers for %016llx and %016llx collide\n",
                     static_cast<unsigned long long>(slot.hash),
                     static_cast<unsigned long long>(hash));
        std::abort();
    }
    slot = Answer{hash, result};
}

} // namespace

void clearAnswers() { answers.fill(Answer{}); }

void answerHandle(std::uint64_t hash, std::uint32_t value) { setAnswer(hash, {value, 0, 0}); }

void answerFloat(std::uint64_t hash, float value) {
    setAnswer(hash, {std::bit_cast<std::uint32_t>(value), 0, 0});
}

void answerVector(std::uint64_t hash, const Vector3& value) {
    std::array<std::uint64_t, 3> result{};
    std::memcpy(result.data(), &value, sizeof value);
    setAnswer(hash, result);
}

void advanceClock(std::uint64_t milliseconds) { clockMs += milliseconds; }

void startTrace() {
    tracing = true;
    tracedCount = 0;
}

std::span<const TracedCall> stopTrace() {
    tracing = false;
    return {traced.data(), tracedCount};
}

} // namespace bench

using namespace bench;

void scriptRegister(HINSTANCE, ScriptEntry) {}
void scriptUnregister(HINSTANCE) {}
void scriptWait(HookMilliseconds) {}

void nativeInit(HookSlot hash) {
    currentHash = hash;
    if (tracing) {
        // Aborting here keeps every write inside the fixed array, so tracing never has to grow
        // storage.
        if (tracedCount == traceCapacity) {
            std::fputs("null hook: more calls than a tick's worth\n", stderr);
            std::abort();
        }
        traced[tracedCount] = TracedCall{hash, 0, {}};
    }
}

void nativePush64(HookSlot value) {
    // Slots past maxSlots are dropped from the trace.
    if (tracing && traced[tracedCount].slotCount < maxSlots) {
        TracedCall& call = traced[tracedCount];
        call.slots[call.slotCount++] = value;
    }
}

HookSlot* nativeCall() {
    const Answer& answer = answers[answerIndex(currentHash)];
    // A native with no answer, or whose slot holds another hash, gets all zeroes.
    if (answer.hash == currentHash) {
        resultStorage = answer.result;
    } else {
        resultStorage.fill(0);
    }
    // The entry counts only once the call completes, so a traced call without nativeCall is
    // overwritten by the next nativeInit.
    if (tracing) {
        ++tracedCount;
    }
    return resultStorage.data();
}

extern "C" std::uint64_t GetTickCount64() { return clockMs; }
