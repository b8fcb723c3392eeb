// A plane's contact with the ground from the air: what each contact does to
// it, and that a wreck stays a wreck.

#include "host/world/runways.h"
#include "host/world/touchdown.h"
#include "tests/host/world/world_test.h"

#include <gtest/gtest.h>

namespace {

enum class Where { OnRunway, Short, Beside, Water };

struct ContactCase {
    const char* name;
    Where where;
    bool gearDown;
    double sink; // m/s
    double bank; // degrees
    world::ContactOutcome outcome;
};

// A point relative to runway 7, McKenzie Field's only one: on its centre line
// 100 m past the landing end, 500 m short of it, or 100 m past it and 200 m to
// the side.
world::Vec3 pointFor(Where where) {
    const world::Runway& runway = *world::findRunway(7);
    const world::Vec3 along{(runway.start.x - runway.end.x), (runway.start.y - runway.end.y), 0};
    const double length = std::hypot(along.x, along.y);
    const world::Vec3 unit{along.x / length, along.y / length, 0};
    const double past = where == Where::Short ? -500.0 : 100.0;
    const double side = where == Where::Beside ? 200.0 : 0.0;
    return {runway.end.x + unit.x * past - unit.y * side,
            runway.end.y + unit.y * past + unit.x * side, runway.end.z};
}

class ContactTest : public testing::TestWithParam<ContactCase> {};

TEST_P(ContactTest, GivesItsOutcome) {
    const ContactCase& row = GetParam();
    world::Entity plane;
    plane.position = pointFor(row.where);
    plane.verticalSpeed = -row.sink;
    plane.speed = 30.0;
    plane.roll = row.bank;
    plane.gear = world::LandingGear(world::GearKind::Retractable);
    plane.gear.setDown(row.gearDown);

    const world::Contact contact = world::judgeContact(plane, row.where == Where::Water);
    EXPECT_EQ(world::outcomeName(contact.outcome), world::outcomeName(row.outcome));
    EXPECT_EQ(contact.runway, 7);
    EXPECT_DOUBLE_EQ(contact.sink, row.sink);
    EXPECT_EQ(contact.onSurface, row.where == Where::OnRunway);

    world::applyContact(plane, contact);
    EXPECT_EQ(plane.wrecked, world::wrecks(row.outcome));
    EXPECT_EQ(plane.speed, plane.wrecked ? 0.0 : 30.0);
    ASSERT_TRUE(plane.flight.firstContact.has_value());
    EXPECT_EQ(plane.flight.firstContact->outcome, row.outcome);
}

using world::ContactOutcome;
const ContactCase contacts[] = {
    {"Gentle", Where::OnRunway, true, 1.0, 0.0, ContactOutcome::Landed},
    {"AtTheDesignSink", Where::OnRunway, true, 3.05, 0.0, ContactOutcome::Landed},
    {"AboveTheDesignSink", Where::OnRunway, true, 3.2, 0.0, ContactOutcome::Hard},
    {"AtTheWreckSink", Where::OnRunway, true, 3.74, 0.0, ContactOutcome::Hard},
    {"AboveTheWreckSink", Where::OnRunway, true, 3.8, 0.0, ContactOutcome::WreckedHard},
    {"BankedAtTheLimit", Where::OnRunway, true, 1.0, -12.0, ContactOutcome::Landed},
    {"BankedBeyondTheLimit", Where::OnRunway, true, 1.0, 13.0, ContactOutcome::WreckedHard},
    {"GearUp", Where::OnRunway, false, 1.0, 0.0, ContactOutcome::Belly},
    {"GearUpAndHard", Where::OnRunway, false, 10.0, 0.0, ContactOutcome::Belly},
    {"ShortOfTheRunway", Where::Short, true, 1.0, 0.0, ContactOutcome::WreckedShort},
    {"BesideTheRunway", Where::Beside, true, 1.0, 0.0, ContactOutcome::WreckedOffRunway},
    {"ShortWithGearUp", Where::Short, false, 1.0, 0.0, ContactOutcome::WreckedShort},
    {"OnWaterOverTheRunway", Where::Water, true, 1.0, 0.0, ContactOutcome::WreckedOffRunway},
};

INSTANTIATE_TEST_SUITE_P(Contacts, ContactTest, testing::ValuesIn(contacts),
                         [](const testing::TestParamInfo<ContactCase>& info) {
                             return std::string(info.param.name);
                         });

class WreckTest : public sim_testing::WorldTest {};

// Flown into the ground beside runway 7 and then given a mission to climb away,
// the wreck stays where it came down, and the world's log keeps the contact.
TEST_F(WreckTest, StaysWhereItCameDownWhateverItsTask) {
    const world::Vec3 beside = pointFor(Where::Beside);
    const double ground = world.terrain().groundHeight(beside.x, beside.y);
    const double origin = world.models().byName("trainer")->originHeight;
    world::Entity& plane = spawn("trainer", {beside.x, beside.y, ground + origin + 1.5}, 0.0, 30.0);
    const world::Handle handle = plane.handle;
    ASSERT_TRUE(plane.airborne);
    plane.verticalSpeed = -10.0;
    for (int frame = 0; frame < 60 && world.find(handle)->airborne; ++frame) {
        world.step();
    }
    const world::Entity& down = *world.find(handle);
    ASSERT_TRUE(down.flight.firstContact.has_value()) << "it never came down";
    const world::Vec3 at = down.position;

    world::Entity& pilot = driverFor(*world.find(handle));
    pilot.task = world::PlaneMissionTask{
        {beside.x, beside.y + 5000.0, 500.0}, world::planeMissionGoto, 40.0, 10.0, -1.0, 500, 0};
    pilot.taskVehicle = handle;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        world.step();
    }
    const world::Entity& wreck = *world.find(handle);
    EXPECT_TRUE(wreck.wrecked);
    EXPECT_FALSE(wreck.airborne);
    EXPECT_EQ(wreck.speed, 0.0);
    EXPECT_DOUBLE_EQ(wreck.position.x, at.x);
    EXPECT_DOUBLE_EQ(wreck.position.y, at.y);
    EXPECT_EQ(wreck.flight.firstContact->outcome, world::ContactOutcome::WreckedOffRunway);
    ASSERT_TRUE(wreck.flight.firstRest.has_value());
    EXPECT_FALSE(wreck.flight.leftRest);
}

} // namespace
