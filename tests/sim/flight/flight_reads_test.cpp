/*
 * Feeds a sim::FlightReader one host::NativeCall at a time through see() and checks the
 * sim::FlightReads that finish() returns: the followed vehicle and its model, a position per
 * frame, control presses, waypoint changes, task phases and a vehicle aimed at from foot. The
 * helpers build calls the way the plugin makes them: call() fills frame, hash, argument slots and
 * the first result word, and coords() adds a returned vector. Each test makes its calls in frame
 * order, with a frame's seat reads before the coordinate reads that are judged against them.
 */
#include "game/natives.h"
#include "sim/flight/flight_reads.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// Handles that the faked calls hand back; control goes in slot 1 of the key reads and each press
// must carry it back.
constexpr std::uint32_t player = 0x3E9;
constexpr std::uint32_t plane = 0x3EA;
constexpr std::uint32_t control = 51;

// The result lands in result[0], and it defaults to 0 for calls whose answer the tests ignore.
host::NativeCall call(std::uint64_t frame, std::uint64_t hash, std::vector<std::uint64_t> slots,
                      std::uint64_t result = 0) {
    host::NativeCall made;
    made.frame = frame;
    made.hash = hash;
    made.slots = std::move(slots);
    made.result[0] = result;
    return made;
}

// Coordinates pass through float, so the tests use small whole numbers that survive the cast
// exactly and can be compared with EXPECT_EQ.
host::NativeCall coords(std::uint64_t frame, std::uint32_t entity, world::Vec3 at) {
    host::NativeCall made = call(frame, natives::GET_ENTITY_COORDS.hash, {entity, 0});
    made.returnVector(
        Vector3(static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.z)));
    return made;
}

// The player in the plane from frame 1, as the plugin asks every frame.
void seated(sim::FlightReader& reader, std::uint64_t frame, std::uint32_t vehicle = plane) {
    // A returned vehicle of 0 means the player is on foot.
    reader.see(call(frame, natives::PLAYER_PED_ID.hash, {}, player));
    reader.see(call(frame, natives::GET_VEHICLE_PED_IS_IN.hash, {player, 0}, vehicle));
}

void pressRead(sim::FlightReader& reader, std::uint64_t frame, bool down) {
    // The just-pressed read always answers 0, so whether the key is down rests only on
    // IS_CONTROL_PRESSED.
    reader.see(call(frame, natives::IS_CONTROL_JUST_PRESSED.hash, {0, control}, 0));
    reader.see(call(frame, natives::IS_CONTROL_PRESSED.hash, {0, control}, down ? 1 : 0));
}

TEST(FlightReadsTest, VehicleReadsComeFirstAndPlayerReadsFillFramesOnlyWhileSeated) {
    sim::FlightReader reader;
    seated(reader, 1);
    reader.see(call(1, natives::GET_ENTITY_MODEL.hash, {plane}, 0xABCD));
    // Frame 1 reads both the player and the plane; the plane's read must win.
    reader.see(coords(1, player, {1, 1, 100}));
    reader.see(coords(1, plane, {2, 2, 100}));
    seated(reader, 2);
    reader.see(coords(2, player, {3, 3, 100}));
    // Frame 3 has vehicle 0, so the player's read there at {9, 9, 0} must not become a position.
    seated(reader, 3, 0);
    reader.see(coords(3, player, {9, 9, 0}));

    const sim::FlightReads reads = reader.finish();
    EXPECT_EQ(reads.vehicle, plane);
    EXPECT_EQ(reads.model, 0xABCDu);
    ASSERT_EQ(reads.positions.size(), 2u);
    EXPECT_EQ(reads.positions.at(1).x, 2.0); // the plane's own read, not the player's
    EXPECT_EQ(reads.positions.at(2).x, 3.0);
    EXPECT_FALSE(reads.positions.contains(3)); // the player had left the plane
}

TEST(FlightReadsTest, OnFootThePlayerIsTheOneFollowed) {
    sim::FlightReader reader;
    seated(reader, 1, 0);
    // With no vehicle, the player's own coordinates fill the frame.
    reader.see(coords(1, player, {5, 6, 7}));
    const sim::FlightReads reads = reader.finish();
    EXPECT_EQ(reads.vehicle, 0u);
    ASSERT_EQ(reads.positions.size(), 1u);
    EXPECT_EQ(reads.positions.at(1).y, 6.0);
}

TEST(FlightReadsTest, ConsecutiveDownReadsMakeOnePress) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint64_t, bool>> readsOfTheKey;
        std::vector<std::pair<std::uint64_t, std::uint64_t>> presses;
    };
    // Reads come every 7 frames, and a press runs from the first down read to the last down read
    // in an unbroken run: 8, 15 and 22 down, then 29 up, gives {8, 22}. A run still down at the
    // last read, as 22 in "two presses", is closed by finish().
    const Case cases[] = {
        {"never down", {{1, false}, {8, false}}, {}},
        {"one read", {{1, false}, {8, true}, {15, false}}, {{8, 8}}},
        {"held over three reads", {{8, true}, {15, true}, {22, true}, {29, false}}, {{8, 22}}},
        {"two presses", {{8, true}, {15, false}, {22, true}}, {{8, 8}, {22, 22}}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        sim::FlightReader reader;
        for (const auto& [frame, down] : row.readsOfTheKey) {
            pressRead(reader, frame, down);
        }
        const sim::FlightReads reads = reader.finish();
        ASSERT_EQ(reads.presses.size(), row.presses.size());
        for (std::size_t i = 0; i < row.presses.size(); ++i) {
            EXPECT_EQ(reads.presses[i].control, 51);
            EXPECT_EQ(reads.presses[i].first, row.presses[i].first);
            EXPECT_EQ(reads.presses[i].last, row.presses[i].second);
        }
    }
}

TEST(FlightReadsTest, WaypointChangesAndTasksAreKeptWithTheirFrames) {
    sim::FlightReader reader;
    const auto waypoint = [&](std::uint64_t frame, bool active, world::Vec3 at) {
        reader.see(call(frame, natives::IS_WAYPOINT_ACTIVE.hash, {}, active ? 1 : 0));
        if (active) {
            // Slot 0 holds blip handle 7.
            host::NativeCall blip = call(frame, natives::GET_BLIP_COORDS.hash, {7});
            blip.returnVector(Vector3(static_cast<float>(at.x), static_cast<float>(at.y),
                                      static_cast<float>(at.z)));
            reader.see(blip);
        }
    };
    waypoint(1, true, {10, 20, 0});
    // The same position again on frame 8 is not a change, so three waypoints are kept: 1, 15 and
    // 22, the last with no position.
    waypoint(8, true, {10, 20, 0});
    waypoint(15, true, {30, 40, 0});
    waypoint(22, false, {});
    reader.see(call(30, natives::TASK_VEHICLE_PARK.hash, {1, 2, 0, 0, 0, 0, 0, 0}));
    // SET_PED_KEEP_TASK is not counted as a phase; only the park task is.
    reader.see(call(30, natives::SET_PED_KEEP_TASK.hash, {1, 1}));

    const sim::FlightReads reads = reader.finish();
    ASSERT_EQ(reads.waypoints.size(), 3u);
    EXPECT_EQ(reads.waypoints[0].frame, 1u);
    EXPECT_EQ(reads.waypoints[1].frame, 15u);
    EXPECT_EQ(reads.waypoints[1].position->x, 30.0);
    EXPECT_EQ(reads.waypoints[2].frame, 22u);
    EXPECT_FALSE(reads.waypoints[2].position);
    ASSERT_EQ(reads.phases.size(), 1u);
    EXPECT_EQ(reads.phases[0].name, "TASK_VEHICLE_PARK");
    EXPECT_EQ(reads.phases[0].frame, 30u);
}

// On foot, the player aims at a car and presses: the plugin asks whether the
// entity is a vehicle, then its model. Neither is the player's own vehicle.
TEST(FlightReadsTest, AVehicleTakenOverFromFootIsNotedWithItsModel) {
    constexpr std::uint32_t car = 0x3F0;
    sim::FlightReader reader;
    seated(reader, 1, 0);
    reader.see(coords(1, player, {0, 0, 0}));
    // The player is not a vehicle, so this answer of 0 is not noted.
    reader.see(call(2, natives::IS_ENTITY_A_VEHICLE.hash, {player}, 0));
    reader.see(call(3, natives::IS_ENTITY_A_VEHICLE.hash, {car}, 1));
    // The model follows the yes on the same frame and goes to aimedModel, leaving model at 0.
    reader.see(call(3, natives::GET_ENTITY_MODEL.hash, {car}, 0xBEEF));

    const sim::FlightReads reads = reader.finish();
    EXPECT_EQ(reads.vehicle, 0u);
    EXPECT_EQ(reads.aimedVehicle, car);
    EXPECT_EQ(reads.aimedModel, 0xBEEFu);
    EXPECT_EQ(reads.model, 0u);
}

} // namespace
