/*
 * Answers the plugin's calls, clock reads and waits from the recorded events in order, with next
 * as the cursor into them. Each request goes through expect, which hands out the next event only
 * if its tag matches and no divergence has been stored. diverge stores the first mismatch only
 * once; every later request then gets nothing from the recording.
 */
#include "sim/replay/recorded_answers.h"

#include "game/native_shapes.h"
#include "host/stand_in.h"
#include "host/trace.h"
#include "sim/recording/recorded_calls.h"

#include <cstring>

namespace sim {

const RecordedEvent* RecordedAnswers::expect(recorder::Tag tag) {
    if (diverged || finished()) {
        return nullptr;
    }
    const RecordedEvent& event = events[next];
    return event.tag == tag ? &event : nullptr;
}

void RecordedAnswers::diverge(std::string made) {
    if (diverged || finished()) {
        return;
    }
    // The frame is the host's current one; wait overwrites it with the frame the wait itself was
    // made on.
    diverged = Divergence{host::currentFrame(), describeEvent(events[next]), std::move(made)};
}

void RecordedAnswers::answer(host::NativeCall& call) {
    const RecordedEvent* event = expect(recorder::Tag::Call);
    if (event == nullptr || !sameCall(*event, call)) {
        diverge(host::describeCall(call.hash, call.slots));
        return;
    }
    if (!event->result.empty()) {
        std::memcpy(call.result.data(), event->result.data(), event->result.size());
    }
    const game::NativeShape& shape = *game::findShape(call.hash);
    std::size_t write = 0;
    // write counts every slot that has a write size, so it stays aligned with event->writes even
    // when a null address skips the copy.
    for (std::size_t slot = 0; slot < call.slots.size(); ++slot) {
        if (shape.writeSize(slot) != 0 && call.slots[slot] != 0) {
            std::memcpy(call.pointerArg<unsigned char>(slot), event->writes[write].data(),
                        event->writes[write].size());
        }
        write += shape.writeSize(slot) != 0 ? 1 : 0;
    }
    ++next;
}

std::uint64_t RecordedAnswers::tick() {
    const RecordedEvent* event = expect(recorder::Tag::Tick);
    if (event == nullptr) {
        diverge("a read of the clock (GetTickCount64)");
        // Once diverged, the host's own clock answers.
        return host::currentTick();
    }
    ++next;
    return event->value;
}

void RecordedAnswers::wait(std::uint64_t frame, std::uint32_t milliseconds) {
    const RecordedEvent* event = expect(recorder::Tag::Wait);
    if (event == nullptr || event->value != milliseconds) {
        diverge("scriptWait(" + std::to_string(milliseconds) + ")");
        if (diverged) {
            diverged->frame = frame;
        }
        return;
    }
    ++next;
}

} // namespace sim
