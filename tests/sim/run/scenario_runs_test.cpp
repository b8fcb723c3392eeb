// Whole scenarios, the plugin and the world together: what the log, the trace,
// the screen and the summary show at the end.

#include "host/world/flight_log.h"
#include "host/world/runways.h"
#include "sim/verdict/verdict.h"
#include "tests/sim/run/scenario_test.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using sim_testing::ScenarioTest;
using sim_testing::slotText;
using Strings = std::vector<std::string>;

// logLinesAmong keeps these in log order, so comparing against this list checks which landing
// stages were flown and in what order; an empty result means no stage line was logged at all.
const Strings phases = {"final approach", "landing", "touch down", "taxi"};

TEST_F(ScenarioTest, SeatChangeInACarWithAWaypointSendsTheCloneThere) {
    runExample("drive-to-waypoint.json");

    // Only these two lines are kept, in log order, so the expectation checks that each appears
    // once and that the seat swap comes before the drive order.
    EXPECT_EQ(
        logLinesAmong({"seat -1 swap 0", "drive to waypoint { -1200.000, -2200.000, 0.000 }"}),
        (Strings{"seat -1 swap 0", "drive to waypoint { -1200.000, -2200.000, 0.000 }"}));
    // Screen lines are compared whole, including the right-aligned time column.
    EXPECT_EQ(lines("screen.txt"),
              (Strings{"    1.067  help (5000 ms)  Changed seat to passenger 1",
                       "    1.067  feed #1  Driving to waypoint"}));
    EXPECT_EQ(entity("clone-1").at("vehicle"), "car");
    EXPECT_EQ(entity("clone-1").at("seat"), -1);
    EXPECT_EQ(entity("player").at("seat"), 0);
    const auto& car = entity("car").at("position");
    // Adding 1200 and 2200 gives the car's offset from the waypoint (-1200, -2200). For example, a
    // car at (-1195, -2203) gives hypot(5, -3), about 5.8, which is inside the 10 allowed.
    EXPECT_LT(std::hypot(car[0].get<double>() + 1200.0, car[1].get<double>() + 2200.0), 10.0);
    EXPECT_EQ(entity("car").at("speed"), 0.0);
}

// Column 2 of a trace row is the native's name (frame, hash, name, slots), so every row counted
// needs at least three columns.
std::size_t callsNamed(const std::vector<Strings>& calls, const std::string& name) {
    return static_cast<std::size_t>(std::count_if(
        calls.begin(), calls.end(), [&name](const Strings& call) { return call[2] == name; }));
}

// What the world shows of a whole landing at airstrip 6, over the ground as the
// game has it: the approach's pushes bring the plane onto the ground short of
// the runway, before the touch-down leg, sinking fast enough to wreck it (or
// with its gear still travelling). It
// is never given the park task. Only retractable gear is lowered.
class LandingTest : public ScenarioTest {
  protected:
    // phasesFlown is the list of stage lines the log must hold. gearCommands is how many
    // CONTROL_LANDING_GEAR calls the trace must hold. damage is the kind the first ground contact
    // must record.
    void expectWreckedShort(const Strings& phasesFlown, std::size_t gearCommands,
                            world::Damage damage) {
        EXPECT_EQ(logLinesAmong(phases), phasesFlown);
        const auto& plane = entity("plane");
        EXPECT_TRUE(plane.at("on_ground").get<bool>());
        EXPECT_TRUE(plane.at("wrecked").get<bool>());
        const auto& flight = plane.at("flight");
        const auto& contact = flight.at("first_contact");
        // Judged against runway 6, the one being landed at.
        EXPECT_EQ(sim::verdictNamed(flight.at("verdict").get<std::string>()),
                  sim::Verdict::WreckedShort);
        EXPECT_EQ(flight.at("runway"), 6);
        EXPECT_EQ(contact.at("runway"), 6);
        EXPECT_EQ(world::damageNamed(contact.at("damage").get<std::string>()), damage);
        // The first contact was off the runway surface.
        EXPECT_FALSE(contact.at("on_surface").get<bool>());
        const auto& at = contact.at("position");
        const world::RunwayPosition on = world::positionOnRunway(
            *world::findRunway(6), at[0].get<double>(), at[1].get<double>());
        // A negative pastLandingEnd on runway 6 is what places the contact short of the landing
        // end.
        EXPECT_LT(on.pastLandingEnd, 0.0);
        // A wreck stays where it came down.
        EXPECT_NEAR(plane.at("position")[0].get<double>(), at[0].get<double>(), 0.01);
        EXPECT_NEAR(plane.at("position")[1].get<double>(), at[1].get<double>(), 0.01);
        // The trace is parsed once and reused for both counts.
        const auto calls = trace();
        EXPECT_EQ(callsNamed(calls, "TASK_VEHICLE_PARK"), 0u);
        EXPECT_EQ(callsNamed(calls, "CONTROL_LANDING_GEAR"), gearCommands);

        const Strings screen = lines("screen.txt");
        // Asserting first means back() below is never called on an empty list.
        ASSERT_FALSE(screen.empty()) << "the landing showed the player nothing";
        // The last thing shown is still the hand-over feed, so the crash put nothing more on
        // screen.
        EXPECT_EQ(screen.back(), "    1.067  feed #1  Landing at closest airstrip");
    }
};

TEST_F(LandingTest, FixedGearTrainerComesDownShortOfTheRunwayOnTheLandingLeg) {
    runExample("land-at-closest.json");
    expectWreckedShort({"final approach", "landing"}, 0, world::Damage::Sink);
}

TEST_F(LandingTest, RetractableGearAirlinerComesDownShortWithItsGearStillTravelling) {
    runText(R"({ "seconds": 300, "ini": "51",
                 "vehicles": [ { "id": "plane", "model": "airliner", "at": [-4200, -1800, 320],
                                 "heading": 200, "speed": 60 } ],
                 "player": { "vehicle": "plane", "seat": -1 },
                 "events": [ { "at": 1.0, "control": 51 } ] })");
    // The airliner's retractable gear is commanded once, and the first contact records GearUp with
    // gear_down false.
    expectWreckedShort({"final approach", "landing"}, 1, world::Damage::GearUp);
    EXPECT_FALSE(entity("plane").at("flight").at("first_contact").at("gear_down").get<bool>());
}

TEST_F(ScenarioTest, TakenOverParkedCarArrivesNearThePlayer) {
    runExample("car-comes-to-you.json");

    // handleOf gives the handle in decimal, as the log prints it. The trace instead uses
    // slotText's hex form.
    const std::string car = handleOf("car");
    EXPECT_EQ(logLinesAmong({"aimed at the entity " + car, "aimed at the vehicle " + car,
                             "aimed at the driver 0", "clone the ped", "set ped into vehicle",
                             "set block events", "task drive to player"}),
              (Strings{"aimed at the entity " + car, "aimed at the vehicle " + car,
                       "aimed at the driver 0", "clone the ped", "set ped into vehicle",
                       "set block events", "task drive to player"}));
    EXPECT_EQ(lines("screen.txt"), (Strings{"    1.183  help (5000 ms)  Target driving to you"}));
    EXPECT_EQ(entity("clone-1").at("vehicle"), "car");
    EXPECT_LT(distanceBetween("car", "player"), 10.0);
    EXPECT_EQ(entity("car").at("speed"), 0.0);
}

TEST_F(ScenarioTest, PlaneDeletedMidLandingIsLetGoAndNeverTouchedAgain) {
    runText(R"({ "seconds": 40, "ini": "51",
                 "vehicles": [ { "id": "plane", "model": "trainer", "at": [-4200, -1800, 320],
                                 "heading": 200, "speed": 50 } ],
                 "player": { "vehicle": "plane", "seat": -1 },
                 "events": [ { "at": 1.0, "control": 51 }, { "at": 20.0, "delete": "plane" } ] })");

    // slotText formats the handle the way the trace's slot columns write it, so a plain string
    // match finds calls that name the plane.
    const std::string plane = slotText(entity("plane").at("handle").get<unsigned>());
    std::vector<std::string> afterDeletion; // natives asked about the plane from then on
    for (const Strings& call : trace()) {
        // Column 0 is the frame; at the default 60 frames a second, frame 1200 is the deletion at
        // 20 s. Columns from index 3 on are the slots, so the search skips frame, hash and name.
        if (std::stoi(call[0]) >= 1200 &&
            std::find(call.begin() + 3, call.end(), plane) != call.end()) {
            afterDeletion.push_back(call[2]);
        }
    }
    // The monitor notices once and resets; nothing asks about the plane afterwards.
    EXPECT_EQ(afterDeletion, (Strings{"DOES_ENTITY_EXIST"}));
    // No stage line was logged, because the plane was gone before the landing reached final
    // approach.
    EXPECT_TRUE(logLinesAmong(phases).empty());
    EXPECT_FALSE(entity("plane").at("exists").get<bool>());
    EXPECT_TRUE(entity("player").at("vehicle").is_null());
    EXPECT_TRUE(entity("clone-1").at("vehicle").is_null());
}

// The player takes the controls of the plane being landed back: from a
// passenger seat, or, in a plane without one, by pressing again in the
// pilot's seat.
struct ControlsBackRow {
    // Used as the test's display name through PrintTo and the instantiation's name generator.
    const char* name;
    const char* scenario;
    // The seat-swap log lines expected, in order. The last one must directly precede "landing
    // cancelled" in the log.
    Strings seatChanges;
    // Natives naming the plane from the last seat change on: the seat change
    // itself, then only the player's snapshot of each frame.
    std::set<std::string> afterwards;
    // When empty, the clone's seat is not checked.
    std::optional<int> cloneSeat;
};

void PrintTo(const ControlsBackRow& row, std::ostream* out) { *out << row.name; }

class ControlsBackTest : public ScenarioTest,
                         public testing::WithParamInterface<ControlsBackRow> {};

TEST_P(ControlsBackTest, EndsTheLandingAndThePlaneFliesOnUntouched) {
    const ControlsBackRow& row = GetParam();
    runExample(row.scenario);

    const std::string plane = slotText(entity("plane").at("handle").get<unsigned>());
    const auto calls = trace();
    const auto namesPlane = [&plane](const Strings& call) {
        return std::find(call.begin() + 3, call.end(), plane) != call.end();
    };
    // The last seat change is the press that brought the player back.
    const auto lastSeatChange = std::find_if(calls.rbegin(), calls.rend(), [](const Strings& call) {
                                    return call[2] == "GET_VEHICLE_MAX_NUMBER_OF_PASSENGERS";
                                }).base();
    ASSERT_NE(lastSeatChange, calls.begin());
    // Counts force pushes that name the plane in a range. More than zero before the last seat
    // change shows the landing was really flying the plane.
    const auto pushes = [&](auto from, auto to) {
        return std::count_if(from, to, [&](const Strings& call) {
            return call[2] == "APPLY_FORCE_TO_ENTITY_CENTER_OF_MASS" && namesPlane(call);
        });
    };
    EXPECT_GT(pushes(calls.begin(), lastSeatChange), 0) << "the landing never pushed the plane";
    // A set collapses the per-frame repeats, so each native name counts once however many frames
    // called it.
    std::set<std::string> afterwards;
    for (auto call = lastSeatChange; call != calls.end(); ++call) {
        if (namesPlane(*call)) {
            afterwards.insert((*call)[2]);
        }
    }
    EXPECT_EQ(afterwards, row.afterwards);

    EXPECT_EQ(logLinesAmong({"seat -1 swap 0", "seat 0 swap 1", "seat 1 swap -1"}),
              row.seatChanges);
    const Strings log = logLines();
    ASSERT_GE(log.size(), 2u);
    // Nothing more once the landing is cancelled.
    EXPECT_EQ(Strings(log.end() - 2, log.end()),
              (Strings{row.seatChanges.back(), "landing cancelled"}));
    EXPECT_NE(std::find(log.begin(), log.end(), "correcting approach"), log.end());
    EXPECT_TRUE(lines("screen.txt").back().ends_with("Landing cancelled"));
    EXPECT_TRUE(entity("plane").at("exists").get<bool>());
    EXPECT_EQ(entity("player").at("vehicle"), "plane");
    EXPECT_EQ(entity("player").at("seat"), -1);
    if (row.cloneSeat) {
        EXPECT_EQ(entity("clone-1").at("seat"), *row.cloneSeat);
    }
}

// In the first row the player goes from seat -1 to 0 to 1 and back to -1, leaving the clone in
// seat 1. In the second, the same -1/0 swap is logged twice and no clone seat is checked.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, ControlsBackTest,
    testing::Values(ControlsBackRow{"FromThePassengerSeats",
                                    "take-controls-back.json",
                                    {"seat -1 swap 0", "seat 0 swap 1", "seat 1 swap -1"},
                                    {"GET_PED_IN_VEHICLE_SEAT", "SET_PED_INTO_VEHICLE",
                                     "GET_ENTITY_MODEL"},
                                    1},
                    ControlsBackRow{"SecondPressInAOneSeatPlane",
                                    "cancel-one-seat-landing.json",
                                    {"seat -1 swap 0", "seat -1 swap 0"},
                                    {"GET_ENTITY_MODEL"},
                                    std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScenarioTest, PlaneFullyUnderWaterIsDeletedByTheAutopilot) {
    runExample("plane-sinks.json");

    Strings deletion;
    for (const Strings& call : trace()) {
        // Both natives are collected in trace order, so the expectation requires exactly one of
        // each, with the mission-entity call first.
        if (call[2] == "SET_ENTITY_AS_MISSION_ENTITY" || call[2] == "DELETE_ENTITY") {
            deletion.push_back(call[2]);
        }
    }
    EXPECT_EQ(deletion, (Strings{"SET_ENTITY_AS_MISSION_ENTITY", "DELETE_ENTITY"}));
    EXPECT_FALSE(entity("plane").at("exists").get<bool>());
    EXPECT_TRUE(entity("player").at("vehicle").is_null());
    EXPECT_EQ(entity("player").at("position")[2], 6.0); // swimming at the surface
    EXPECT_TRUE(logLinesAmong(phases).empty());
}

TEST_F(ScenarioTest, TakenOverHelicopterSetsDownWithinItsLandingRadius) {
    runExample("heli-lands-next-to-you.json");

    EXPECT_EQ(lines("screen.txt"),
              (Strings{"    1.183  help (5000 ms)  Target landing next to you"}));
    EXPECT_TRUE(entity("heli").at("on_ground").get<bool>());
    // distanceBetween ignores height, so this is the horizontal distance between heli and player.
    EXPECT_LT(distanceBetween("heli", "player"), 50.0);
    EXPECT_EQ(entity("pilot").at("vehicle"), "heli");
}

} // namespace
