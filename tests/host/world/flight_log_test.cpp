// What the world notes of a plane's flight, which every verdict is judged
// from: whether its pilot was ever sent anywhere, the lowest clearance of its
// wheels, the figures of its first contact, and when it came to rest and left
// that rest.

#include "host/world/runways.h"
#include "host/world/touchdown.h"
#include "tests/host/world/world_test.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using FlightLogTest = sim_testing::WorldTest;

// 100 m past runway 7's landing end, on its centre line.
world::Vec3 onRunway7() {
    const world::Runway& runway = *world::findRunway(7);
    const double length = world::horizontalDistance(runway.start, runway.end);
    return {runway.end.x + (runway.start.x - runway.end.x) / length * 100.0,
            runway.end.y + (runway.start.y - runway.end.y) / length * 100.0, runway.end.z};
}

// A pilot sent somewhere is what makes a run started: a pause or no task at all
// is not.
TEST_F(FlightLogTest, APilotIsTaskedByATaskWithATarget) {
    struct Row {
        const char* name;
        world::Task task;
        bool tasked;
    };
    const world::Vec3 there{100, 200, 300};
    world::ParkTask park;
    park.target = there;
    const Row rows[] = {
        {"no task", world::Task{}, false},
        {"a pause", world::PauseTask{}, false},
        {"a drive", world::DriveTask{there, 20.0, 0, 5.0}, true},
        {"a park", park, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        world::Entity& plane = spawn("trainer", {20000, 0, 500});
        plane.airborne = true;
        world::noteFlight(plane, row.task, world.terrain(), {}, 1.0);
        EXPECT_EQ(plane.flight.tasked, row.tasked);
    }
}

// Measured from the wheels, over the ground under them, until the first contact.
TEST_F(FlightLogTest, ClearanceIsTheWheelsHeightAboveTheGround) {
    const world::Vec3 over = onRunway7();
    world::Entity& plane = spawn("trainer", over);
    const double ground = world.terrain().groundHeight(over.x, over.y);
    ASSERT_GT(ground, 10.0); // the airfield stands well above the sea
    const double originAboveWheels = plane.position.z - plane.bottom();
    plane.airborne = true;
    for (const double clearance : {40.0, 25.0, 30.0}) {
        plane.position.z = ground + clearance + originAboveWheels;
        world::noteFlight(plane, world::Task{}, world.terrain(), {}, 1.0);
    }
    EXPECT_NEAR(plane.flight.lowestClearance, 25.0, 1e-9);
}

TEST_F(FlightLogTest, TheContactCarriesThePlanesAttitudeAndSpeedOverTheGround) {
    world::Entity& plane = spawn("trainer", onRunway7());
    plane.pitch = 4.5;
    plane.roll = -3.0;
    plane.speed = 30.0;
    plane.slip = {3.0, 4.0, 0.0};
    plane.verticalSpeed = -1.5;
    const world::Contact contact = world::judgeContact(plane, false, world.terrain(), {});
    EXPECT_DOUBLE_EQ(contact.pitch, 4.5);
    EXPECT_DOUBLE_EQ(contact.bank, -3.0);
    EXPECT_DOUBLE_EQ(contact.sink, 1.5);
    EXPECT_DOUBLE_EQ(contact.groundSpeed, std::hypot(30.0, 5.0));
    EXPECT_NEAR(contact.pastLandingEnd, 100.0, 1e-6);
    EXPECT_NEAR(contact.sideways, 0.0, 1e-6);
    EXPECT_TRUE(contact.onSurface);
}

// After its first contact a plane comes to rest once slower than the rest
// speed (0.5 m/s), either way along its heading, and leaves that rest once
// farther than the rest drift (1 m) from it.
TEST_F(FlightLogTest, ComesToRestBelowTheRestSpeedAndLeavesItBeyondTheDrift) {
    struct Row {
        double speed;  // m/s when on the ground after the contact
        double driftX; // metres it then moves east
        bool rests;
        bool leftRest;
    };
    const Row rows[] = {
        {0.49, 0.0, true, false},  {-0.49, 0.0, true, false}, {0.5, 0.0, false, false},
        {-0.5, 0.0, false, false}, {0.0, 1.0, true, false},   {0.0, 1.01, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.speed << " m/s, " << row.driftX << " m");
        world::Entity& plane = spawn("trainer", onRunway7());
        plane.speed = 30.0;
        world::applyContact(plane, world::judgeContact(plane, false, world.terrain(), {}));
        plane.airborne = false;
        world::noteFlight(plane, world::Task{}, world.terrain(), {}, 2.0);
        ASSERT_TRUE(plane.flight.firstContact.has_value());
        EXPECT_EQ(plane.flight.firstContact->seconds, 2.0);
        plane.speed = row.speed;
        world::noteFlight(plane, world::Task{}, world.terrain(), {}, 3.0);
        ASSERT_EQ(plane.flight.firstRest.has_value(), row.rests);
        if (row.rests) {
            EXPECT_EQ(plane.flight.firstRest->seconds, 3.0);
            plane.position.x += row.driftX;
            world::noteFlight(plane, world::Task{}, world.terrain(), {}, 4.0);
        }
        EXPECT_EQ(plane.flight.leftRest, row.leftRest);
    }
}

} // namespace
