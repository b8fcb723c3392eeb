// A plane's contact with the ground from the air: what each contact does to
// it, and that a wreck stays a wreck.

#include "host/world/assumptions.h"
#include "host/world/height_grid.h"
#include "host/world/runways.h"
#include "host/world/touchdown.h"
#include "tests/host/world/world_test.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {

enum class Where { OnRunway, Short, Beside, Water };

struct ContactCase {
    const char* name;
    Where where;
    bool gearDown;
    double sink; // m/s
    double bank; // degrees
    world::Damage damage;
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

// Level ground at McKenzie Field's height all round runway 7, so that only the
// vertical speed sinks a plane into it.
world::Terrain levelGround() {
    const world::Runway& runway = *world::findRunway(7);
    world::Terrain terrain;
    terrain.useGrid(world::HeightGrid(runway.end.x - 2000.0, runway.end.y - 2000.0, 100.0, 41, 41,
                                      std::vector<double>(41 * 41, 40.0)));
    return terrain;
}

class ContactTest : public testing::TestWithParam<ContactCase> {};

TEST_P(ContactTest, DoesItsDamage) {
    const ContactCase& row = GetParam();
    world::Entity plane;
    plane.position = pointFor(row.where);
    plane.verticalSpeed = -row.sink;
    plane.speed = 30.0;
    plane.roll = row.bank;
    plane.gear = world::LandingGear(world::GearKind::Retractable);
    plane.gear.setDown(row.gearDown);

    const world::Contact contact =
        world::judgeContact(plane, row.where == Where::Water, levelGround(), {});
    EXPECT_STREQ(world::damageName(contact.damage), world::damageName(row.damage));
    EXPECT_EQ(contact.runway, 7);
    EXPECT_DOUBLE_EQ(contact.sink, row.sink);
    EXPECT_EQ(contact.onSurface, row.where == Where::OnRunway);

    world::applyContact(plane, contact);
    const bool wrecked = row.damage != world::Damage::None;
    EXPECT_EQ(plane.wrecked, wrecked);
    EXPECT_EQ(plane.speed, wrecked ? 0.0 : 30.0);
    // A wreck stands still: nothing of its fall is left to report.
    EXPECT_EQ(plane.verticalSpeed, wrecked ? 0.0 : -row.sink);
    EXPECT_TRUE(plane.flight.flown);
    ASSERT_TRUE(plane.flight.firstContact.has_value());
    EXPECT_EQ(plane.flight.firstContact->damage, row.damage);
}

// Where the plane touches is no damage: only the sink, the bank, the water and
// the gear are, each at its limit and just beyond it, both ways.
using world::Damage;
const ContactCase contacts[] = {
    {"Gentle", Where::OnRunway, true, 1.0, 0.0, Damage::None},
    {"AboveTheDesignSink", Where::OnRunway, true, 3.2, 0.0, Damage::None},
    {"AtTheWreckSink", Where::OnRunway, true, 3.74, 0.0, Damage::None},
    {"JustBeyondTheWreckSink", Where::OnRunway, true, 3.75, 0.0, Damage::Sink},
    {"BankedLeftAtTheLimit", Where::OnRunway, true, 1.0, -12.0, Damage::None},
    {"BankedRightAtTheLimit", Where::OnRunway, true, 1.0, 12.0, Damage::None},
    {"BankedLeftBeyondTheLimit", Where::OnRunway, true, 1.0, -12.1, Damage::Bank},
    {"BankedRightBeyondTheLimit", Where::OnRunway, true, 1.0, 12.1, Damage::Bank},
    {"SinkBeforeBank", Where::OnRunway, true, 5.0, 20.0, Damage::Sink},
    {"GearUp", Where::OnRunway, false, 1.0, 0.0, Damage::GearUp},
    {"GearUpAndHard", Where::OnRunway, false, 10.0, 0.0, Damage::GearUp},
    {"GentleShortOfTheRunway", Where::Short, true, 1.0, 0.0, Damage::None},
    {"GentleBesideTheRunway", Where::Beside, true, 1.0, 0.0, Damage::None},
    {"HardBesideTheRunway", Where::Beside, true, 3.8, 0.0, Damage::Sink},
    {"ShortWithGearUp", Where::Short, false, 1.0, 0.0, Damage::GearUp},
    {"OnWaterOverTheRunway", Where::Water, true, 1.0, 0.0, Damage::Water},
};

INSTANTIATE_TEST_SUITE_P(Contacts, ContactTest, testing::ValuesIn(contacts),
                         [](const testing::TestParamInfo<ContactCase>& info) {
                             return std::string(info.param.name);
                         });

// The other reading: the ground off every runway is too rough for any contact.
// The sink is the speed into the ground along its normal: on a hillside rising
// 40 % to the north (a grid sampled in the game, as a recording gives one), a
// plane flying level at 50 m/s meets it as hard as one falling 18.6 m/s onto
// level ground; flying down the same slope, or along it, it meets none.
TEST(ContactSlope, SinkIsTheSpeedIntoTheSurface) {
    struct Row {
        const char* name;
        double heading;       // degrees; 0 flies north, up the slope
        double verticalSpeed; // m/s
        double sink;          // m/s
        world::Damage damage;
    };
    const Row rows[] = {
        {"LevelIntoTheRise", 0.0, 0.0, 50.0 * 0.4 / std::sqrt(1.16), world::Damage::Sink},
        {"DescendingDownTheSlope", 180.0, -10.0, (10.0 - 50.0 * 0.4) / std::sqrt(1.16),
         world::Damage::None},
        {"DescendingAcrossTheSlope", 90.0, -2.0, 2.0 / std::sqrt(1.16), world::Damage::None},
    };
    std::vector<double> ramp;
    for (int row = 0; row < 41; ++row) {
        ramp.insert(ramp.end(), 41, 100.0 + 0.4 * 100.0 * row);
    }
    world::Terrain terrain;
    terrain.useGrid(world::HeightGrid(-10000.0, -10000.0, 100.0, 41, 41, ramp));
    for (const Row& row : rows) {
        world::Entity plane;
        plane.position = {-8000.0, -8000.0, terrain.groundHeight(-8000.0, -8000.0)};
        plane.heading = row.heading;
        plane.speed = 50.0;
        plane.verticalSpeed = row.verticalSpeed;
        plane.gear.setDown(true);
        const world::Contact contact = world::judgeContact(plane, false, terrain, {});
        EXPECT_NEAR(contact.sink, row.sink, 0.01) << row.name;
        EXPECT_NEAR(contact.slope, std::atan(0.4) * 180.0 / std::numbers::pi, 0.01) << row.name;
        EXPECT_EQ(contact.damage, row.damage) << row.name;
    }
}

TEST(ContactReading, RoughGroundWrecksAGentleContactOffTheRunwaysOnly) {
    world::Assumptions rough;
    rough.gentleOffRunway = world::GentleOffRunway::wrecks;
    for (const Where where : {Where::OnRunway, Where::Short, Where::Beside}) {
        world::Entity plane;
        plane.position = pointFor(where);
        plane.verticalSpeed = -1.0;
        plane.gear.setDown(true);
        EXPECT_EQ(world::judgeContact(plane, false, levelGround(), rough).damage,
                  where == Where::OnRunway ? Damage::None : Damage::RoughGround);
    }
}

// Judged against the runway the pilot was sent along, not the closest surface:
// a contact on runway 5's surface while landing at runway 4.
TEST(ContactRunway, IsTheOneThePilotWasSentAlong) {
    const world::Runway& four = *world::findRunway(4);
    const world::Runway& five = *world::findRunway(5);
    world::Entity plane;
    plane.position = {(five.start.x + five.end.x) / 2, (five.start.y + five.end.y) / 2, five.end.z};
    plane.gear.setDown(true);
    world::Terrain terrain;
    EXPECT_EQ(world::judgeContact(plane, false, terrain, {}).runway, 5);

    plane.airborne = true;
    world::ParkTask park;
    park.target = four.start;
    world::noteFlight(plane, park, terrain, {}, 0.0);
    EXPECT_TRUE(plane.flight.tasked);
    EXPECT_EQ(plane.flight.runwayAimedAt, 4);
    const world::Contact contact = world::judgeContact(plane, false, terrain, {});
    EXPECT_EQ(contact.runway, 4);
    const world::RunwayPosition on =
        world::positionOnRunway(four, plane.position.x, plane.position.y);
    EXPECT_DOUBLE_EQ(contact.pastLandingEnd, on.pastLandingEnd);
    EXPECT_DOUBLE_EQ(contact.sideways, on.sideways);
    EXPECT_TRUE(contact.onSurface); // runway 5's
}

TEST(ContactRunway, APointOnNoRunwaysLineLeadsAlongNone) {
    const world::Runway& seven = *world::findRunway(7);
    EXPECT_EQ(world::runwayAlong(seven.end), 7);
    EXPECT_EQ(world::runwayAlong(seven.start), 7);
    // 2 km out on runway 7's line, beyond its landing end, as the plugin's approach points are.
    const double length = world::horizontalDistance(seven.start, seven.end);
    const world::Vec3 out{seven.end.x + (seven.end.x - seven.start.x) / length * 2000.0,
                          seven.end.y + (seven.end.y - seven.start.y) / length * 2000.0, 300.0};
    EXPECT_EQ(world::runwayAlong(out), 7);
    EXPECT_EQ(world::runwayAlong({seven.end.x + 50.0, seven.end.y - 100.0, 40.0}), 0);
}

class WreckTest : public sim_testing::WorldTest {};

// Flown hard into the ground beside runway 7 and then given a mission to climb away,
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
    EXPECT_EQ(wreck.flight.firstContact->damage, world::Damage::Sink);
    ASSERT_TRUE(wreck.flight.firstRest.has_value());
    EXPECT_FALSE(wreck.flight.leftRest);
}

} // namespace

// With no runway aimed at (a plane flown by velocity, not by a task) and
// surfaces wide enough to overlap, a contact is on the runway whose centre
// line is nearest: a point on runway 3's centre line is runway 3's, though
// runway 2's surface, 45 m to the side, reaches it too.
TEST(ContactRunway, WhereWideSurfacesOverlapIsTheNearestCentreLine) {
    const world::Runway& three = *world::findRunway(3);
    world::Entity plane;
    plane.position = {three.end.x + (three.start.x - three.end.x) * 0.05,
                      three.end.y + (three.start.y - three.end.y) * 0.05, three.end.z};
    plane.gear.setDown(true);
    world::Assumptions wide;
    wide.runwayHalfWidth = 55.0;
    const world::Terrain terrain(wide);
    const world::Contact contact = world::judgeContact(plane, false, terrain, wide);
    EXPECT_EQ(contact.runway, 3);
    EXPECT_NEAR(contact.sideways, 0.0, 1e-6);
}
