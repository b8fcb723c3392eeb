/*
 * Turns recorded call events back into host::NativeCall values and compares them with live calls,
 * using the shape from game::findShape so that address slots, which a recording leaves out, line
 * up with the recorded non-address slots. readStream walks the events once, in order, counting
 * frames from 1 and adding one per wait, and hands each call and clock read to the caller's
 * callbacks.
 */
#include "sim/recording/recorded_calls.h"

#include "game/native_shapes.h"
#include "host/trace.h"

#include <algorithm>
#include <cstring>

namespace sim {

// Each address slot becomes 0 and every other slot takes the next recorded value. For example,
// three slots where slot 1 is an address, recorded as {7, 9}, give {7, 0, 9}. An unknown hash
// gives no slots at all.
host::NativeCall recordedCall(const RecordedEvent& event, std::uint64_t frame) {
    host::NativeCall call;
    call.frame = frame;
    call.hash = event.value;
    const game::NativeShape* shape = game::findShape(event.value);
    std::size_t recorded = 0;
    for (std::size_t slot = 0; shape != nullptr && slot < shape->slotCount; ++slot) {
        call.slots.push_back(
            shape->isAddress(slot) || recorded >= event.slots.size() ? 0 : event.slots[recorded++]);
    }
    if (!event.result.empty()) { // a void native's answer is empty
        std::memcpy(call.result.data(), event.result.data(),
                    std::min(event.result.size(), sizeof call.result));
    }
    return call;
}

bool sameCall(const RecordedEvent& event, const host::NativeCall& call) {
    const game::NativeShape* shape = game::findShape(call.hash);
    // A call whose slot count differs from its shape is never the recorded one, because the slot
    // walk below relies on that count.
    if (event.value != call.hash || shape == nullptr || call.slots.size() != shape->slotCount) {
        return false;
    }
    std::size_t recorded = 0;
    for (std::size_t slot = 0; slot < call.slots.size(); ++slot) {
        if (!shape->isAddress(slot) && call.slots[slot] != event.slots[recorded++]) {
            return false;
        }
    }
    return true;
}

std::string describeEvent(const RecordedEvent& event) {
    switch (event.tag) {
    case recorder::Tag::Call:
        return host::describeCall(event.value, recordedCall(event).slots);
    case recorder::Tag::Tick:
        return "a read of the clock (GetTickCount64)";
    case recorder::Tag::Wait:
        return "scriptWait(" + std::to_string(event.value) + ")";
    case recorder::Tag::Configuration:
        break;
    }
    return "Volmira.ini";
}

void readStream(const Recording& recording, const RecordedStream& stream) {
    std::uint64_t frame = 1;
    for (const RecordedEvent& event : recording.events) {
        switch (event.tag) {
        case recorder::Tag::Wait:
            ++frame;
            break;
        case recorder::Tag::Tick:
            stream.tick(frame, event.value);
            break;
        case recorder::Tag::Call:
            stream.call(recordedCall(event, frame));
            break;
        case recorder::Tag::Configuration:
            break;
        }
    }
}

} // namespace sim
