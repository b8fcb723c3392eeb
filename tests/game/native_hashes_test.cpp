// Every hash the plugin calls, written out on its own from the game's public
// native references (alloc8or/gta5-nativedb-data, natives.json). The stand-in
// hook, the world and the tests all find a native through its row of
// natives.def, so a mistyped hash agrees with itself everywhere on Linux and
// only the game would notice; this table is the one place that does not.

#include "game/native_catalogue.h"
#include "game/natives.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <ios>
#include <string_view>

namespace {

// One check: the entry's name as written in natives.h, the hash the catalogue gives that entry,
// and the hash written out here by hand. PINNED fills the first two from the same name, so a row
// cannot pair a name with another entry's hash.
struct PinnedHash {
    // Stringized by PINNED and used only in failure messages.
    std::string_view entry;
    // Read through natives::entry.hash, so it follows whatever natives.def holds.
    std::uint64_t catalogueHash;
    // Written here as a literal, independent of natives.def.
    std::uint64_t gameHash;
};

// One row per catalogue entry, keyed by its name in natives.h.
#define PINNED(entry, gameHash)                                                                    \
    PinnedHash { #entry, natives::entry.hash, gameHash }

// The references name the two hash-only entries TASK_COMBAT_HATED_TARGETS_AROUND_PED
// (0x7BF835BB9E2698C8) and GET_VEHICLE_HAS_LANDING_GEAR (0xE43701C36CAFF1A4).
constexpr PinnedHash pinnedHashes[] = {
    PINNED(PLAYER_PED_ID, 0xD80958FC74E988A6),
    PINNED(PLAYER_ID, 0x4F8644AF03D0E0D6),
    PINNED(GET_VEHICLE_PED_IS_IN, 0x9A9112A0FE9A4713),
    PINNED(GET_ENTITY_MODEL, 0x9F47B058362C84B5),
    PINNED(IS_THIS_MODEL_A_PLANE, 0xA0948AB42D7BA0DE),
    PINNED(IS_THIS_MODEL_A_HELI, 0xDCE4334788AF94EA),
    PINNED(IS_CONTROL_JUST_PRESSED, 0x580417101DDB492F),
    PINNED(IS_CONTROL_PRESSED, 0xF3A21BCD95725A4A),
    PINNED(GET_ENTITY_COORDS, 0x3FEF770D40960D5A),
    PINNED(GET_ENTITY_HEADING, 0xE83D4F9BA2A38914),
    PINNED(GET_HEADING_FROM_VECTOR_2D, 0x2FFB6B224F4B2926),
    PINNED(VDIST2, 0xB7A628320EFF8E47),
    PINNED(GET_VEHICLE_MAX_NUMBER_OF_PASSENGERS, 0xA7C4F2C6E744A550),
    PINNED(GET_PED_IN_VEHICLE_SEAT, 0xBB40DD2270B65366),
    PINNED(CLONE_PED, 0xEF29A16337FACADB),
    PINNED(SET_ENTITY_COORDS, 0x06843DA7060A026B),
    PINNED(SET_PED_INTO_VEHICLE, 0xF75B0D629E1C063D),
    PINNED(TASK_COMBAT_HATED_TARGETS_AROUND_PED, 0x7BF835BB9E2698C8),
    PINNED(IS_WAYPOINT_ACTIVE, 0x1DD1F58F493F1DA5),
    PINNED(GET_FIRST_BLIP_INFO_ID, 0x1BEDE233E6CD2A1F),
    PINNED(GET_BLIP_COORDS, 0x586AFE3FF72D996E),
    PINNED(TASK_VEHICLE_DRIVE_TO_COORD, 0xE2A2AA2F659D77A7),
    PINNED(SET_PED_KEEP_TASK, 0x971D38760FBC02EF),
    PINNED(IS_PLAYER_FREE_AIMING, 0x2E397FD2ECD37C87),
    PINNED(GET_ENTITY_PLAYER_IS_FREE_AIMING_AT, 0x2975C866E6713290),
    PINNED(IS_ENTITY_A_PED, 0x524AC5ECEA15343E),
    PINNED(IS_ENTITY_A_VEHICLE, 0x6AC7003FA6E5575E),
    PINNED(SET_BLOCKING_OF_NON_TEMPORARY_EVENTS, 0x9F8AA94D6D97DBF4),
    PINNED(TASK_SET_BLOCKING_OF_NON_TEMPORARY_EVENTS, 0x90D2156198831D69),
    PINNED(TASK_HELI_MISSION, 0xDAD029E187A2BEB4),
    PINNED(SET_ENTITY_AS_MISSION_ENTITY, 0xAD738C3085FE7E11),
    PINNED(DELETE_ENTITY, 0xAE3CBE5BF394C9C9),
    PINNED(GET_MODEL_DIMENSIONS, 0x03E8D3D5F549087A),
    PINNED(TASK_PLANE_MISSION, 0x23703CD154E83B88),
    PINNED(DOES_ENTITY_EXIST, 0x7239B21A38F536BA),
    PINNED(GET_ENTITY_SUBMERGED_LEVEL, 0xE81AFC1BC4CC41CE),
    PINNED(TASK_VEHICLE_PARK, 0x0F3E34E968EA374E),
    PINNED(NATIVE_E43701C36CAFF1A4, 0xE43701C36CAFF1A4),
    PINNED(CONTROL_LANDING_GEAR, 0xCFC8BE9A5E1FE575),
    PINNED(GET_LANDING_GEAR_STATE, 0x9B0F3DCA3DB0F4CD),
    PINNED(APPLY_FORCE_TO_ENTITY_CENTER_OF_MASS, 0x18FF00FC7EFF559E),
    PINNED(SET_ENTITY_ROTATION, 0x8524A8B0171D5E07),
    PINNED(GET_ENTITY_SPEED, 0xD5037BA82E12416F),
    PINNED(GET_ENTITY_ROTATION, 0xAFBD61CC738D9EB9),
    PINNED(SET_VEHICLE_FORWARD_SPEED, 0xAB54A438726D25D5),
    PINNED(BEGIN_TEXT_COMMAND_THEFEED_POST, 0x202709F4C58A0424),
    PINNED(ADD_TEXT_COMPONENT_SUBSTRING_KEYBOARD_DISPLAY, 0x5F68520888E69014),
    PINNED(THEFEED_REMOVE_ITEM, 0xBE4390CB40B3E627),
    PINNED(END_TEXT_COMMAND_THEFEED_POST_TICKER, 0x2ED7843F8F801023),
    PINNED(BEGIN_TEXT_COMMAND_DISPLAY_HELP, 0x8509B634FBE7DA11),
    PINNED(ADD_TEXT_COMPONENT_SUBSTRING_PLAYER_NAME, 0x6C188BE134E074AA),
    PINNED(END_TEXT_COMMAND_DISPLAY_HELP, 0x238FFE5C7B0498A6),
};

#undef PINNED

// Checks both directions: each pinned row must agree with the catalogue, and each catalogue row
// must have a pin, so a row added to natives.def without a pin here also fails.
TEST(NativeHashes, EveryCatalogueEntryCallsTheGamesHashForItsName) {
    for (const PinnedHash& row : pinnedHashes) {
        // Both hashes print in uppercase hex after the entry name, so the failure says which row
        // disagrees and by how much.
        EXPECT_EQ(row.catalogueHash, row.gameHash)
            << std::hex << std::uppercase << "natives.def calls " << row.entry << " by 0x"
            << row.catalogueHash << ", the game knows it by 0x" << row.gameHash;
    }
    // A catalogue row counts as pinned when any pin carries its hash. Pins are matched by hash,
    // not by name, so this loop relies on the first loop for agreement between name and hash.
    for (const game::NativeInfo& info : game::nativeCatalogue()) {
        // A linear scan over all pins for each catalogue row.
        const bool pinned =
            std::any_of(std::begin(pinnedHashes), std::end(pinnedHashes),
                        [&](const PinnedHash& row) { return row.catalogueHash == info.hash; });
        // Names the catalogue row and its hash, so the missing pin can be written straight from
        // the message.
        EXPECT_TRUE(pinned) << "natives.def row " << info.name << " (0x" << std::hex
                            << std::uppercase << info.hash << ") has no hash pinned here";
    }
}

} // namespace
