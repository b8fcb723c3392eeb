// The plugin's cost per frame against the floor: each kind of tick through the
// null hook, and the same native calls made bare through the same hook.

#include "autopilot/autopilot_state.h"
#include "autopilot/landing_start.h"
#include "bench/allocation_counter.h"
#include "bench/null_hook.h"
#include "commands/command_tick.h"
#include "game/native_catalogue.h"
#include "game/natives.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum class Frame {
    // On foot, inside the 100 ms between two polls of the key.
    OnFoot,
    // On foot, the key polled and up.
    OnFootPolled,
    // A landing in Approach, far from the approach point, at a height that needs no push.
    Approach,
    // The same, high enough above the runway to be pushed down.
    ApproachTooHigh,
};

constexpr Ped playerPed = 1;
constexpr Ped pilot = 2;
constexpr Vehicle aircraft = 3;
// More than the poll interval, so every tick polls the key.
constexpr std::uint64_t pollingFrameMs = 101;
// Far outside the 400 m capture radius of the approach point.
constexpr float farAwaySquared = 1.0e8f;
// Every runway lies below 50 m, so at 60 m the aircraft is within the tolerance
// of Approach, and at 500 m far above it.
constexpr float cruiseHeight = 60.0f;
constexpr float tooHighHeight = 500.0f;
constexpr int allocationProbeTicks = 1000;

void prepare(Frame frame) {
    bench::clearAnswers();
    const float height = frame == Frame::ApproachTooHigh ? tooHighHeight : cruiseHeight;
    bench::answerHandle(natives::PLAYER_PED_ID.hash, playerPed);
    bench::answerVector(natives::GET_ENTITY_COORDS.hash, Vector3{-1500.0f, -3000.0f, height});
    bench::answerHandle(natives::DOES_ENTITY_EXIST.hash, 1);
    bench::answerFloat(natives::GET_ENTITY_SUBMERGED_LEVEL.hash, 0.0f);
    bench::answerFloat(natives::VDIST2.hash, farAwaySquared);
    if (frame == Frame::Approach || frame == Frame::ApproachTooHigh) {
        startLanding(pilot, aircraft);
    } else {
        resetToIdle();
    }
    // The first tick after load polls the key and the first landing run fills
    // the runway's caches; neither is a steady frame.
    commandTick();
}

// What changes from one frame to the next in each kind of tick.
void nextFrame(Frame frame) {
    switch (frame) {
    case Frame::OnFoot:
        break;
    case Frame::OnFootPolled:
        bench::advanceClock(pollingFrameMs);
        break;
    case Frame::Approach:
    case Frame::ApproachTooHigh:
        // The monitor runs at most once per 10 ms; the frozen clock keeps the
        // key unpolled, so its gate is opened by hand.
        lastMonitorTick = 0;
        break;
    }
}

std::vector<bench::TracedCall> traceOneTick(Frame frame) {
    nextFrame(frame);
    bench::startTrace();
    commandTick();
    const auto calls = bench::stopTrace();
    return {calls.begin(), calls.end()};
}

std::string namesOf(const std::vector<bench::TracedCall>& calls) {
    std::string names;
    for (const bench::TracedCall& call : calls) {
        const game::NativeInfo* info = game::findNative(call.hash);
        names += names.empty() ? "" : " ";
        names += info != nullptr ? std::string(info->name) : "?";
    }
    return names;
}

double allocationsPerTick(Frame frame) {
    const std::uint64_t before = bench::allocationCount();
    for (int i = 0; i < allocationProbeTicks; ++i) {
        nextFrame(frame);
        commandTick();
    }
    return static_cast<double>(bench::allocationCount() - before) / allocationProbeTicks;
}

void pluginTick(benchmark::State& state, Frame frame) {
    prepare(frame);
    const std::vector<bench::TracedCall> calls = traceOneTick(frame);
    const double allocations = allocationsPerTick(frame);
    for (auto _ : state) {
        nextFrame(frame);
        commandTick();
    }
    state.counters["natives"] = static_cast<double>(calls.size());
    state.counters["allocations"] = allocations;
    state.SetLabel(namesOf(calls));
    if (frame == Frame::OnFoot && allocations != 0.0) {
        state.SkipWithError("an idle tick allocated on the heap");
    }
}

// The floor: the calls one tick makes, replayed with their recorded arguments,
// each result copied out as the plugin copies it.
void bareNatives(benchmark::State& state, Frame frame) {
    prepare(frame);
    const std::vector<bench::TracedCall> calls = traceOneTick(frame);
    for (auto _ : state) {
        for (const bench::TracedCall& call : calls) {
            nativeInit(call.hash);
            for (std::size_t slot = 0; slot < call.slotCount; ++slot) {
                nativePush64(call.slots[slot]);
            }
            std::array<std::uint64_t, 3> result;
            std::memcpy(result.data(), nativeCall(), sizeof result);
            benchmark::DoNotOptimize(result);
        }
    }
    state.counters["natives"] = static_cast<double>(calls.size());
}

} // namespace

BENCHMARK_CAPTURE(pluginTick, on_foot, Frame::OnFoot);
BENCHMARK_CAPTURE(bareNatives, on_foot, Frame::OnFoot);
BENCHMARK_CAPTURE(pluginTick, on_foot_polled, Frame::OnFootPolled);
BENCHMARK_CAPTURE(bareNatives, on_foot_polled, Frame::OnFootPolled);
BENCHMARK_CAPTURE(pluginTick, approach, Frame::Approach);
BENCHMARK_CAPTURE(bareNatives, approach, Frame::Approach);
BENCHMARK_CAPTURE(pluginTick, approach_too_high, Frame::ApproachTooHigh);
BENCHMARK_CAPTURE(bareNatives, approach_too_high, Frame::ApproachTooHigh);
