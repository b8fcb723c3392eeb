/*
 * Tests how the native wrappers hand arguments to the host and read results back. Each wrapper
 * runs on the script fiber, and the host records every call as 64-bit slots. Handlers set with
 * setNativeHandler return made-up values and can alter the raw result before the caller reads it.
 */
#include "game/natives.h"
#include "tests/support/plugin_fixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PluginTest;

class InvokerTest : public PluginTest {};

TEST_F(InvokerTest, EachArgumentTravelsInOneSlotOfItsOwnEncoding) {
    Entity target = 0;
    // Six calls in a fixed order, so the call index in each table row is the position in
    // recordedCalls().
    runOnScriptFiber([&] {
        natives::GET_PED_IN_VEHICLE_SEAT(7, -1, natives::FALSE);
        natives::SET_VEHICLE_FORWARD_SPEED(7, 0.0f);
        natives::SET_VEHICLE_FORWARD_SPEED(7, 1.0f);
        natives::SET_VEHICLE_FORWARD_SPEED(7, 0.1f);
        natives::SET_VEHICLE_FORWARD_SPEED(7, -1.05f);
        natives::GET_ENTITY_PLAYER_IS_FREE_AIMING_AT(3, &target);
    });
    const auto& calls = host::recordedCalls();
    ASSERT_EQ(calls.size(), 6u);

    struct Expected {
        std::size_t call;
        std::size_t slot;
        std::uint64_t value;
    };
    // Ints are zero-extended, floats go in as their IEEE-754 bit pattern in the low 32 bits, and
    // an address goes in as the pointer value itself; for example, 1.0f becomes 0x3F800000.
    const Expected table[] = {
        {0, 0, 0x0000000000000007},
        {0, 1, 0x00000000FFFFFFFF}, // seat -1 zero-extended, not sign-extended
        {0, 2, 0x0000000000000000},
        {1, 1, 0x0000000000000000}, // 0.0
        {2, 1, 0x000000003F800000}, // 1.0
        {3, 1, 0x000000003DCCCCCD}, // 0.1
        {4, 1, 0x00000000BF866666}, // -1.05
        {5, 1, reinterpret_cast<std::uintptr_t>(&target)},
    };
    for (const Expected& row : table) {
        SCOPED_TRACE(testing::Message() << "call " << row.call << " slot " << row.slot);
        EXPECT_EQ(calls[row.call].slots.at(row.slot), row.value);
    }
    // The three arguments fill exactly three slots, with nothing appended.
    EXPECT_EQ(calls[0].slots.size(), 3u);
}

TEST_F(InvokerTest, VectorResultIsCopiedWholeBeforeTheNextCall) {
    host::setNativeHandler(natives::GET_ENTITY_COORDS.hash, [](host::NativeCall& call) {
        // The vector is derived from the handle, so handle 10 gives { 10.5, 11.5, 12.5 } and
        // handle 20 gives { 20.5, 21.5, 22.5 }.
        const float base = static_cast<float>(call.handleArg(0));
        call.returnVector(Vector3(base + 0.5f, base + 1.5f, base + 2.5f));
        // Poison the pads: a reader must still take the whole 24 bytes.
        call.result[0] |= 0xAAAAAAAA00000000ull;
    });
    Vector3 first;
    Vector3 second;
    runOnScriptFiber([&] {
        first = natives::GET_ENTITY_COORDS(10, natives::FALSE);
        second = natives::GET_ENTITY_COORDS(20, natives::FALSE);
    });
    EXPECT_FLOAT_EQ(first.x, 10.5f);
    EXPECT_FLOAT_EQ(first.y, 11.5f);
    EXPECT_FLOAT_EQ(first.z, 12.5f);
    // padX lies in the high half of result[0], so 0xAAAAAAAA there shows the pad was copied along
    // with x.
    EXPECT_EQ(first.padX, 0xAAAAAAAAu);
    // These differ from first's values, so first was copied out before the second call overwrote
    // the result.
    EXPECT_FLOAT_EQ(second.x, 20.5f);
    EXPECT_FLOAT_EQ(second.z, 22.5f);
}

TEST_F(InvokerTest, MendedNativesPushTheirTrailingFalse) {
    runOnScriptFiber([] {
        natives::GET_PED_IN_VEHICLE_SEAT(1, 0, natives::FALSE);
        natives::TASK_PLANE_MISSION(1, 2, 0, 0, 1.0f, 2.0f, 3.0f, 4, 50.0f, 25.0f, 90.0f, 5.0f,
                                    2.0f, natives::FALSE);
    });
    const auto& calls = host::recordedCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].slots.size(), 3u);
    // Fourteen slots, one per argument, including the trailing natives::FALSE, which encodes as 0.
    EXPECT_EQ(calls[1].slots.size(), 14u);
    EXPECT_EQ(calls[1].slots.back(), 0u);
}

} // namespace
