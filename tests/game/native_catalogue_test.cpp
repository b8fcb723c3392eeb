#include "game/native_catalogue.h"
#include "game/natives.h"
#include "host/trace.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(NativeCatalogue, HashesAreUniqueAndKnownOnesCarryTheirShape) {
    std::set<std::uint64_t> hashes;
    for (const game::NativeInfo& info : game::nativeCatalogue()) {
        EXPECT_TRUE(hashes.insert(info.hash).second) << info.name;
    }
    struct Row {
        std::uint64_t hash;
        std::string_view name;
        int arguments;
        std::uint32_t pointers;
    };
    const Row table[] = {
        {0xBB40DD2270B65366, "GET_PED_IN_VEHICLE_SEAT", 3, 0},
        {0x23703CD154E83B88, "TASK_PLANE_MISSION", 14, 0},
        {0xDAD029E187A2BEB4, "TASK_HELI_MISSION", 15, 0},
        {0x7BF835BB9E2698C8, "TASK_COMBAT_HATED_TARGETS_AROUND_PED", 3, 0},
        {0xE43701C36CAFF1A4, "-", 1, 0},
        {0x03E8D3D5F549087A, "GET_MODEL_DIMENSIONS", 3, 0b110},
        {0xAE3CBE5BF394C9C9, "DELETE_ENTITY", 1, 0b1},
        {0x6AC7003FA6E5575E, "IS_ENTITY_A_VEHICLE", 1, 0},
    };
    for (const Row& row : table) {
        const game::NativeInfo* info = game::findNative(row.hash);
        ASSERT_NE(info, nullptr) << row.name;
        EXPECT_EQ(info->name, row.name);
        EXPECT_EQ(info->argumentCount, row.arguments) << row.name;
        EXPECT_EQ(info->pointerSlots, row.pointers) << row.name;
    }
}

TEST(NativeTrace, LineHasFrameHashNameAndSlotsWithAddressesHidden) {
    host::NativeCall call;
    call.frame = 42;
    call.hash = natives::GET_ENTITY_PLAYER_IS_FREE_AIMING_AT.hash;
    call.slots = {5, 0x7FFF12345678};
    EXPECT_EQ(
        host::traceLine(call),
        "42\t0x2975C866E6713290\tGET_ENTITY_PLAYER_IS_FREE_AIMING_AT\t0x0000000000000005\tptr");

    call.hash = natives::NATIVE_E43701C36CAFF1A4.hash;
    call.slots = {9};
    EXPECT_EQ(host::traceLine(call), "42\t0xE43701C36CAFF1A4\t-\t0x0000000000000009");
}

} // namespace
