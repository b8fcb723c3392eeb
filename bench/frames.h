#pragma once
// The kinds of frame the benchmarks measure: the plugin's state and the null
// hook's answers that make each, and what changes from one frame to the next.

#include "bench/null_hook.h"

#include <string>
#include <vector>

namespace bench {

enum class Frame {
    // On foot, inside the 100 ms between two polls of the key.
    OnFoot,
    // On foot, the key polled and up.
    OnFootPolled,
    // A landing in Approach, far from the approach point, at a height that needs no push.
    Approach,
    // The same, high enough above the runway to be pushed down.
    ApproachTooHigh,
    // The guided landing on its way, in the air.
    Guided,
};

// Sets the answers and the plugin's state, and runs the first, unsteady tick.
void prepare(Frame frame);
void nextFrame(Frame frame);
// The calls of one steady tick.
std::vector<TracedCall> traceOneTick(Frame frame);
std::string namesOf(const std::vector<TracedCall>& calls);
// Heap allocations per tick over many steady ticks of `tick`.
double allocationsPerTick(Frame frame, void (*tick)());

} // namespace bench
