/*
 * Checks the catalogue of native shapes against hand-written rows, and checks the trace line
 * format. For a given hash, findShape gives the slot count, the bitmasks of address and float
 * slots, what each slot gets written with and the result kind. nativeName gives the name, and
 * traceLine renders a recorded call using both.
 */
#include "game/native_catalogue.h"
#include "game/native_shapes.h"
#include "game/natives.h"
#include "host/trace.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using game::Value;

TEST(NativeCatalogue, HashesAreUniqueAndEveryRowIsNamed) {
    std::set<std::uint64_t> hashes;
    for (const game::NativeShape& shape : game::nativeShapes) {
        // Inserting into a set returns false on a repeated hash, and the failure names the
        // duplicate.
        EXPECT_TRUE(hashes.insert(shape.hash).second) << game::nativeName(shape.hash);
        EXPECT_FALSE(game::nativeName(shape.hash).empty()) << std::hex << shape.hash;
    }
}

TEST(NativeCatalogue, EachRowGivesItsNativesShape) {
    struct Row {
        std::uint64_t hash;
        std::string_view name;
        int slots;
        // Bit n set means slot n is an address; GET_MODEL_DIMENSIONS has 0b110, so slots 1 and 2
        // are addresses, and each is written with a Vector.
        std::uint32_t addresses;
        // TASK_PLANE_MISSION's 0b1'1111'0111'0000 marks slots 4 to 6 and 8 to 12 as floats, which
        // matches the three and then five float arguments it is called with in the invoker test.
        std::uint32_t floats;
        std::vector<std::pair<int, Value>> written; // slot, what goes there
        Value result;
    };
    const Row table[] = {
        {0xBB40DD2270B65366, "GET_PED_IN_VEHICLE_SEAT", 3, 0, 0, {}, Value::Int},
        {0x23703CD154E83B88, "TASK_PLANE_MISSION", 14, 0, 0b1'1111'0111'0000, {}, Value::None},
        {0xDAD029E187A2BEB4, "TASK_HELI_MISSION", 15, 0, 0b10'0111'0111'0000, {}, Value::None},
        {0xE43701C36CAFF1A4, "-", 1, 0, 0, {}, Value::Int},
        {0x03E8D3D5F549087A,
         "GET_MODEL_DIMENSIONS",
         3,
         0b110,
         0,
         {{1, Value::Vector}, {2, Value::Vector}},
         Value::None},
        {0x2975C866E6713290,
         "GET_ENTITY_PLAYER_IS_FREE_AIMING_AT",
         2,
         0b10,
         0,
         {{1, Value::Int}},
         Value::Int},
        {0xAE3CBE5BF394C9C9, "DELETE_ENTITY", 1, 0b1, 0, {{0, Value::Int}}, Value::None},
        // A text is an address the game only reads.
        {0x202709F4C58A0424, "BEGIN_TEXT_COMMAND_THEFEED_POST", 1, 0b1, 0, {}, Value::None},
        {0x3FEF770D40960D5A, "GET_ENTITY_COORDS", 2, 0, 0, {}, Value::Vector},
        {0xE83D4F9BA2A38914, "GET_ENTITY_HEADING", 1, 0, 0, {}, Value::Float},
        {0xB7A628320EFF8E47, "VDIST2", 6, 0, 0b11'1111, {}, Value::Float},
    };
    for (const Row& row : table) {
        const game::NativeShape* shape = game::findShape(row.hash);
        ASSERT_NE(shape, nullptr) << row.name;
        EXPECT_EQ(game::nativeName(row.hash), row.name);
        EXPECT_EQ(shape->slotCount, row.slots) << row.name;
        EXPECT_EQ(shape->addressSlots, row.addresses) << row.name;
        EXPECT_EQ(shape->floatSlots, row.floats) << row.name;
        // Value-initialised, so every slot a row does not list must also hold Value{} in the
        // shape.
        std::array<Value, game::maximumSlots> written{};
        for (const auto& [slot, value] : row.written) {
            written[static_cast<std::size_t>(slot)] = value;
        }
        EXPECT_EQ(shape->written, written) << row.name;
        EXPECT_EQ(shape->result, row.result) << row.name;
    }
}

// A hash missing from the catalogue gives no shape and an empty name rather than a placeholder.
TEST(NativeCatalogue, AHashNotInItHasNoShapeAndNoName) {
    EXPECT_EQ(game::findShape(0x0123456789ABCDEF), nullptr);
    EXPECT_EQ(game::nativeName(0x0123456789ABCDEF), "");
}

TEST(NativeTrace, LineHasFrameHashNameAndSlotsWithAddressesHidden) {
    host::NativeCall call;
    call.frame = 42;
    call.hash = natives::GET_ENTITY_PLAYER_IS_FREE_AIMING_AT.hash;
    // Slot 1 is an address for this native, so it prints as ptr rather than its value, and the
    // line does not depend on where memory lies.
    call.slots = {5, 0x7FFF12345678};
    EXPECT_EQ(
        host::traceLine(call),
        "42\t0x2975C866E6713290\tGET_ENTITY_PLAYER_IS_FREE_AIMING_AT\t0x0000000000000005\tptr");

    call.hash = natives::NATIVE_E43701C36CAFF1A4.hash;
    call.slots = {9};
    // A hash-only entry is named -, and its slot prints as 16 uppercase hex digits.
    EXPECT_EQ(host::traceLine(call), "42\t0xE43701C36CAFF1A4\t-\t0x0000000000000009");

    call.hash = 0x0123456789ABCDEF;
    call.slots = {0x7FFF12345678};
    // With no shape, the address slot cannot be recognised, so it prints raw and the name is ?.
    EXPECT_EQ(host::traceLine(call), "42\t0x0123456789ABCDEF\t?\t0x00007FFF12345678");
}

} // namespace
