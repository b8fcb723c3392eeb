/*
 * Tests the host's frame clock, script waits, native-call recording, handler dispatch and module
 * unload, on the PluginTest fixture. Script code runs inside runOnScriptFiber and moves forward
 * only as host::runFrames steps frames. Calls and waits are recorded unless keepCalls(false) is
 * set. A handler set for one native's hash answers that native, and the fallback handler answers
 * every other call.
 */
#include "game/natives.h"
#include "host/kept_calls.h"
#include "platform/tick.h"
#include "tests/support/plugin_fixture.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using testing_support::PluginTest;

class StandInTest : public PluginTest {};

TEST_F(StandInTest, ClockStartsAtOneMillionAndRunsSixtyFramesASecond) {
    host::runFrames(60);
    EXPECT_EQ(host::currentFrame(), 60u);
    // 60 frames of 16 or 17 ms add exactly 1,000 ms to a clock starting at 1,000,000, and
    // GetTickCount64 reads the same tick.
    EXPECT_EQ(host::currentTick(), 1'001'000u);
    EXPECT_EQ(GetTickCount64(), 1'001'000u);
}

TEST_F(StandInTest, WaitResumesOnTheFirstFrameAtLeastThatMuchLater) {
    struct Row {
        std::uint32_t milliseconds;
        std::uint64_t framesAsleep;
    };
    // The first frame comes 17 ms after the wait, so waits of 0 to 17 ms resume there, while 18 ms
    // needs the second frame at 33 or 34 ms.
    const Row table[] = {{0, 1}, {5, 1}, {10, 1}, {17, 1}, {18, 2}, {100, 6}, {195, 12}};
    for (const Row& row : table) {
        std::uint64_t resumedAfter = 0;
        runOnScriptFiber([&] {
            const std::uint64_t before = host::currentFrame();
            scriptWait(row.milliseconds);
            resumedAfter = host::currentFrame() - before;
        });
        // Twenty frames outlast the longest wait in the table, which is 12 frames.
        host::runFrames(20);
        SCOPED_TRACE(row.milliseconds);
        // The clock steps 16 or 17 ms a frame; the first frame of a run of
        // frames here starts 17 ms after the wait.
        EXPECT_EQ(resumedAfter, row.framesAsleep);
    }
}

TEST_F(StandInTest, UnknownNativeIsRecordedAndAnswersZero) {
    Vector3 position(1.0f, 2.0f, 3.0f);
    runOnScriptFiber([&] { position = natives::GET_ENTITY_COORDS(99, natives::FALSE); });
    ASSERT_EQ(host::recordedCalls().size(), 1u);
    EXPECT_EQ(host::recordedCalls()[0].hash, natives::GET_ENTITY_COORDS.hash);
    EXPECT_EQ(host::recordedCalls()[0].frame, 1u);
    // With no handler, the result comes back zeroed, so the preset coordinates are overwritten.
    EXPECT_EQ(position.x, 0.0f);
    EXPECT_EQ(position.z, 0.0f);
}

TEST_F(StandInTest, FallbackAnswersWhatNoHandlerTakes) {
    // PLAYER_ID has its own handler, so it returns 3, while IS_PLAYER_FREE_AIMING has none and
    // falls back to 7.
    host::setFallbackHandler([](host::NativeCall& call) { call.returnInt(7); });
    host::setNativeHandler(natives::PLAYER_ID.hash,
                           [](host::NativeCall& call) { call.returnInt(3); });
    Player player = 0;
    BOOL aiming = 0;
    runOnScriptFiber([&] {
        player = natives::PLAYER_ID();
        aiming = natives::IS_PLAYER_FREE_AIMING(player);
    });
    EXPECT_EQ(player, 3u);
    EXPECT_EQ(aiming, 7);
}

// A run that keeps no calls hands each call's slot storage to the next: every
// call must still reach its handler with its own slots and a zeroed result.
TEST_F(StandInTest, CallsNotKeptStillReachTheirHandlersWithTheirOwnSlots) {
    host::keepCalls(false);
    std::vector<std::vector<std::uint64_t>> seen;
    // Starts non-zero so the check fails unless a handler overwrote it; only the last call's value
    // is left.
    std::uint64_t resultOnArrival = 1;
    host::setFallbackHandler([&](host::NativeCall& call) {
        seen.push_back(call.slots);
        resultOnArrival = call.result[0];
        call.returnInt(5);
    });
    runOnScriptFiber([] {
        natives::GET_ENTITY_COORDS(7, natives::TRUE);
        natives::PLAYER_ID();
        natives::IS_PLAYER_FREE_AIMING(9);
        scriptWait(0);
    });
    // TRUE is pushed as 1, and PLAYER_ID pushes no arguments.
    const std::vector<std::vector<std::uint64_t>> pushed = {{7, 1}, {}, {9}};
    EXPECT_EQ(seen, pushed);
    EXPECT_EQ(resultOnArrival, 0u);
    EXPECT_TRUE(host::recordedCalls().empty());
    EXPECT_TRUE(host::recordedWaits().empty());
}

TEST_F(StandInTest, UnloadUnregistersOnce) {
    loadPlugin();
    host::runFrames(2);
    host::unloadModule();
    host::runFrames(2);
    // Frames stepped after the unload must not unregister a second time.
    EXPECT_EQ(host::unregistrationCount(), 1);
    EXPECT_EQ(host::recordedWaits().size(), 2u);
}

} // namespace
