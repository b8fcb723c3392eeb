/*
 * Checks how a recorded native call is turned back into a call the host takes. recordedCall pads
 * the slots a recording left out with zeros, and describeEvent prints those slots as ptr. sameCall
 * matches a live call on its hash, its slot count and the kept slots only. readStream passes a
 * recording's events to two callbacks, one for calls and one for ticks, and numbers frames as it
 * goes.
 */
#include "game/natives.h"
#include "sim/recording/recorded_calls.h"

#include <gtest/gtest.h>

namespace {

// GET_MODEL_DIMENSIONS(Hash, Vector3*, Vector3*): a recording keeps only the
// hash; the two addresses are left out.
sim::RecordedEvent modelDimensions(std::uint32_t model) {
    sim::RecordedEvent event;
    event.tag = recorder::Tag::Call;
    event.value = natives::GET_MODEL_DIMENSIONS.hash;
    event.slots = {model};
    return event;
}

TEST(RecordedCalls, AddressesReadAsZeroBesideTheKeptSlots) {
    const host::NativeCall call = sim::recordedCall(modelDimensions(0x1234), 7);
    EXPECT_EQ(call.frame, 7u);
    // The kept hash comes first, and the two left-out addresses follow as zeros, making the three
    // slots the native takes.
    EXPECT_EQ(call.slots, (std::vector<std::uint64_t>{0x1234, 0, 0}));
    EXPECT_EQ(sim::describeEvent(modelDimensions(0x1234)),
              "GET_MODEL_DIMENSIONS(0x00001234, ptr, ptr)");
}

TEST(RecordedCalls, TheSameCallIsTheSameNativeAndKeptSlotsWhateverTheAddresses) {
    struct Row {
        const char* what;
        std::uint64_t hash;
        std::vector<std::uint64_t> slots;
        bool same;
    };
    const std::uint64_t hash = natives::GET_MODEL_DIMENSIONS.hash;
    const Row table[] = {
        {"other addresses", hash, {0x1234, 0x7FFF0000, 0x7FFF0010}, true},
        {"another model", hash, {0x1235, 0x7FFF0000, 0x7FFF0010}, false},
        {"another native", natives::DELETE_ENTITY.hash, {0x1234}, false},
        {"a slot short", hash, {0x1234, 0x7FFF0000}, false},
    };
    for (const Row& row : table) {
        host::NativeCall call;
        call.hash = row.hash;
        call.slots = row.slots;
        EXPECT_EQ(sim::sameCall(modelDimensions(0x1234), call), row.same) << row.what;
    }
}

TEST(RecordedCalls, StreamNumbersFramesFromOneAWait) {
    sim::Recording recording;
    // Frames start at 1 and each Wait moves on by one: the first tick and the first call fall in
    // frame 1, the two Waits bring the stream to frame 3, and the second call and tick fall there.
    recording.events.push_back({recorder::Tag::Tick, 1'000'000, {}, {}, {}});
    recording.events.push_back(modelDimensions(1));
    recording.events.push_back({recorder::Tag::Wait, 0, {}, {}, {}});
    recording.events.push_back({recorder::Tag::Wait, 0, {}, {}, {}});
    recording.events.push_back(modelDimensions(2));
    recording.events.push_back({recorder::Tag::Tick, 1'000'033, {}, {}, {}});
    std::vector<std::pair<std::uint64_t, std::uint64_t>> calls; // frame, model
    std::vector<std::pair<std::uint64_t, std::uint64_t>> ticks; // frame, milliseconds
    sim::readStream(recording, {[&](const host::NativeCall& call) {
                                    calls.emplace_back(call.frame, call.slots[0]);
                                },
                                [&](std::uint64_t frame, std::uint64_t milliseconds) {
                                    ticks.emplace_back(frame, milliseconds);
                                }});
    EXPECT_EQ(calls, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{1, 1}, {3, 2}}));
    EXPECT_EQ(ticks, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{1, 1'000'000},
                                                                           {3, 1'000'033}}));
}

} // namespace
