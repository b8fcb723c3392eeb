// The plugin's cost per frame against the floor: each kind of tick through the
// null hook, and the same native calls made bare through the same hook.

#include "base/config.h"
#include "bench/frames.h"
#include "bench/null_hook.h"
#include "commands/command_tick.h"
#include "platform/hook.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using bench::Frame;
using bench::nextFrame;
using bench::prepare;
using bench::traceOneTick;

void pluginTick(benchmark::State& state, Frame frame) {
    prepare(frame);
    const std::vector<bench::TracedCall> calls = traceOneTick(frame);
    const double allocations =
        bench::allocationsPerTick(frame, [] { commands::commandTick(controlKey); });
    for (auto _ : state) {
        nextFrame(frame);
        commands::commandTick(controlKey);
    }
    state.counters["natives"] = static_cast<double>(calls.size());
    state.counters["allocations"] = allocations;
    state.SetLabel(bench::namesOf(calls));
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
BENCHMARK_CAPTURE(pluginTick, guided, Frame::Guided);
BENCHMARK_CAPTURE(bareNatives, guided, Frame::Guided);
