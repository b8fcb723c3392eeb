// What the recorder adds to a frame: each kind of tick, with its scriptWait,
// in the recorder build, once recording (into /dev/null, so that the disk is
// not measured) and once with the recording off. The difference over the
// events a tick records is the cost per native call.

#include "base/config.h"
#include "bench/frames.h"
#include "commands/command_tick.h"
#include "game/native_shapes.h"
#include "game/script_clock.h"
#include "recorder/recording.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <limits>

namespace {

using bench::Frame;

void frameWithWait() {
    commands::commandTick(controlKey);
    game::wait(0);
}

void recorderTick(benchmark::State& state, Frame frame, bool recording) {
    bench::prepare(frame);
    const std::size_t calls = bench::traceOneTick(frame).size();
    if (recording) {
        recorder::startRecording("/dev/null", std::numeric_limits<std::uint64_t>::max(),
                                 recorder::catalogueFingerprint());
    }
    const double allocations = bench::allocationsPerTick(frame, frameWithWait);
    for (auto _ : state) {
        bench::nextFrame(frame);
        frameWithWait();
    }
    recorder::finish();
    state.counters["natives"] = static_cast<double>(calls);
    state.counters["allocations"] = allocations;
    if (allocations != 0.0) {
        state.SkipWithError("a tick allocated on the heap");
    }
}

} // namespace

BENCHMARK_CAPTURE(recorderTick, on_foot_recording, Frame::OnFoot, true);
BENCHMARK_CAPTURE(recorderTick, on_foot_off, Frame::OnFoot, false);
BENCHMARK_CAPTURE(recorderTick, on_foot_polled_recording, Frame::OnFootPolled, true);
BENCHMARK_CAPTURE(recorderTick, on_foot_polled_off, Frame::OnFootPolled, false);
BENCHMARK_CAPTURE(recorderTick, approach_recording, Frame::Approach, true);
BENCHMARK_CAPTURE(recorderTick, approach_off, Frame::Approach, false);
BENCHMARK_CAPTURE(recorderTick, approach_too_high_recording, Frame::ApproachTooHigh, true);
BENCHMARK_CAPTURE(recorderTick, approach_too_high_off, Frame::ApproachTooHigh, false);
