#include "host/world/world.h"
#include "sim/flight/comparison.h"
#include "sim/flight/recorded_start.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The reads below are taken at the default rate.
constexpr double frameSeconds = 1.0 / 60.0;

// Reads of straight flight from `first` to `last` at `velocity` (m/s), from
// `at0` at frame 0.
sim::FlightReads straightFlight(world::Vec3 at0, world::Vec3 velocity, std::uint64_t first,
                                std::uint64_t last) {
    sim::FlightReads reads;
    for (std::uint64_t frame = first; frame <= last; ++frame) {
        const double seconds = static_cast<double>(frame) * frameSeconds;
        reads.positions[frame] = {at0.x + velocity.x * seconds, at0.y + velocity.y * seconds,
                                  at0.z + velocity.z * seconds};
    }
    reads.frames = last;
    return reads;
}

TEST(RecordedStartTest, StraightFlightGivesItsStartHeadingSpeedAndClimb) {
    struct Case {
        const char* name;
        world::Vec3 velocity;
        double heading;
        double speed;
    };
    const Case cases[] = {
        {"north, level", {0, 50, 0}, 0.0, 50.0},
        {"west, sinking", {-40, 0, -3}, 90.0, 40.0},
        {"south-east, climbing", {30, -30, 2}, 225.0, std::hypot(30.0, 30.0)},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const sim::StartEstimate start = sim::estimateStart(
            straightFlight({-4200, -1800, 320}, row.velocity, 5, 200), frameSeconds);
        EXPECT_NEAR(start.at.x, -4200, 1e-6);
        EXPECT_NEAR(start.at.y, -1800, 1e-6);
        EXPECT_NEAR(start.at.z, 320, 1e-6);
        EXPECT_NEAR(start.heading, row.heading, 1e-6);
        EXPECT_NEAR(start.speed, row.speed, 1e-6);
        EXPECT_NEAR(start.verticalSpeed, row.velocity.z, 1e-6);
    }
}

// A task ends the straight flight, and so does a press: a landing the plugin
// flies itself gives the pilot no task.
TEST(RecordedStartTest, OnlyTheReadsBeforeTheFirstTaskOrPressDrawTheLine) {
    for (const bool byTask : {true, false}) {
        SCOPED_TRACE(byTask ? "a task" : "a press");
        sim::FlightReads reads = straightFlight({0, 0, 300}, {0, 50, 0}, 1, 10);
        // After frame 10 the plane turns away east.
        for (std::uint64_t frame = 11; frame <= 100; ++frame) {
            reads.positions[frame] = {static_cast<double>(frame) * 5.0, 10.0, 300};
        }
        if (byTask) {
            reads.phases.push_back({10, "TASK_VEHICLE_DRIVE_TO_COORD"});
        } else {
            reads.presses.push_back({51, 10, 11});
        }
        const sim::StartEstimate start = sim::estimateStart(reads, frameSeconds);
        EXPECT_NEAR(start.heading, 0.0, 1e-6);
        EXPECT_NEAR(start.speed, 50.0, 1e-6);
    }
}

TEST(RecordedStartTest, AStandingVehicleStartsAtRestWhereItWasRead) {
    const sim::StartEstimate start =
        sim::estimateStart(straightFlight({100, 200, 14}, {0.1, 0.1, 0}, 1, 60), frameSeconds);
    EXPECT_EQ(start.speed, 0.0);
    EXPECT_EQ(start.heading, 0.0);
    EXPECT_NEAR(start.at.x, 100.0 + 0.1 * frameSeconds, 1e-9);
}

// A vehicle the recording made (the trial mode's car) faces the heading it
// was made with while it stands; moving, it faces along its line.
TEST(RecordedStartTest, AMadeVehicleStandsFacingTheHeadingItWasMadeWith) {
    sim::FlightReads standing = straightFlight({100, 200, 14}, {0, 0, 0}, 1, 60);
    standing.madeHeading = 341.0;
    EXPECT_EQ(sim::estimateStart(standing, frameSeconds).heading, 341.0);
    sim::FlightReads moving = straightFlight({0, 0, 300}, {0, 50, 0}, 1, 60);
    moving.madeHeading = 341.0;
    EXPECT_NEAR(sim::estimateStart(moving, frameSeconds).heading, 0.0, 1e-6);
}

// The line is drawn through the reads before the first task; at the edges
// (a task before the first read, on it, a single read) the vehicle starts
// where it was first read, at rest, without stepping before that read.
TEST(RecordedStartTest, AtTheEdgesTheVehicleStartsAtItsFirstRead) {
    struct Case {
        const char* name;
        std::uint64_t firstRead;
        std::uint64_t lastRead;
        std::optional<std::uint64_t> task;
    };
    const Case cases[] = {
        {"a task before the first read", 5, 60, 3},
        {"a task on the first read", 5, 60, 5},
        {"one read only", 5, 5, std::nullopt},
        {"one read, a task before it", 5, 5, 1},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        sim::FlightReads reads =
            straightFlight({0, 0, 300}, {0, 50, 0}, row.firstRead, row.lastRead);
        if (row.task) {
            reads.phases.push_back({*row.task, "TASK_PLANE_MISSION"});
        }
        const sim::StartEstimate start = sim::estimateStart(reads, frameSeconds);
        EXPECT_EQ(start.speed, 0.0);
        EXPECT_NEAR(start.at.y, 50.0 * static_cast<double>(row.firstRead) * frameSeconds, 1e-9);
    }
}

TEST(RecordedStartTest, AModelTheWorldDoesNotKnowIsRefused) {
    sim::FlightReads reads = straightFlight({0, 0, 300}, {0, 50, 0}, 1, 10);
    reads.vehicle = 0x3EA;
    reads.model = 0x12345678;
    EXPECT_THROW(sim::scenarioFromRecording(reads, std::nullopt, "x.vrec", 60), sim::StartError);
    reads.model = world::modelHash("duster");
    const sim::Scenario scenario = sim::scenarioFromRecording(reads, std::nullopt, "x.vrec", 60);
    ASSERT_EQ(scenario.vehicles.size(), 1u);
    // The game's plane is a model of the world under its own name.
    EXPECT_EQ(scenario.vehicles[0].model, "duster");
}

// A scenario is timed on the frame rate it is built for, built before any run
// has set the stand-in's clock (which is at 60).
TEST(RecordedStartTest, ItsTimesAreOnTheFramesItIsBuiltFor) {
    sim::FlightReads reads = straightFlight({0, 0, 300}, {0, 50, 0}, 1, 10);
    reads.frames = 600;
    reads.presses.push_back({51, 120, 179});
    reads.waypoints.push_back({240, world::Vec3{10, 20, 0}});
    for (const int fps : {30, 60, 144}) {
        SCOPED_TRACE(fps);
        const sim::Scenario scenario =
            sim::scenarioFromRecording(reads, std::nullopt, "x.vrec", fps);
        EXPECT_DOUBLE_EQ(scenario.seconds, 600.0 / fps);
        ASSERT_EQ(scenario.events.size(), 2u);
        EXPECT_DOUBLE_EQ(scenario.events[0].at, 120.0 / fps);
        EXPECT_DOUBLE_EQ(std::get<sim::PressControl>(scenario.events[0].action).hold, 60.0 / fps);
        EXPECT_DOUBLE_EQ(scenario.events[1].at, 240.0 / fps);
    }
}

TEST(RecordedStartTest, AVehicleAimedAtFromFootIsRefusedWithTheReason) {
    sim::FlightReads reads = straightFlight({1300, 3075, 41}, {0, 0, 0}, 1, 10);
    reads.aimedVehicle = 0x3F0;
    reads.aimedModel = world::modelHash("maverick");
    try {
        sim::scenarioFromRecording(reads, std::nullopt, "trial-6.vrec", 60);
        FAIL() << "accepted";
    } catch (const sim::StartError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("aimed at a vehicle"), std::string::npos) << message;
        EXPECT_NE(message.find("heading and speed"), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

TEST(ComparisonTest, ErrorsTheFirstFrameBeyond25MetresAndPhasesSideBySide) {
    sim::FlightReads game = straightFlight({0, 0, 300}, {0, 60, 0}, 1, 4);
    sim::FlightReads world = game;
    world.positions.erase(3); // not read in the world: its position after the frame stands in
    world.positions[2].x += 10.0;
    world.positions[4].x += 30.0;
    game.phases = {{2, "TASK_VEHICLE_DRIVE_TO_COORD"}, {4, "TASK_PLANE_MISSION"}};
    world.phases = {{3, "TASK_VEHICLE_DRIVE_TO_COORD"}};
    std::map<std::uint64_t, world::Vec3> after = game.positions;
    after[3].z -= 20.0;

    const sim::Comparison comparison = sim::compareFlights(game, world, after);
    ASSERT_EQ(comparison.frames.size(), 4u);
    EXPECT_DOUBLE_EQ(comparison.frames[2].error, 20.0);
    EXPECT_DOUBLE_EQ(comparison.meanError, (0.0 + 10.0 + 20.0 + 30.0) / 4.0);
    EXPECT_DOUBLE_EQ(comparison.worstError, 30.0);
    EXPECT_EQ(comparison.firstBeyond, 4u);
    ASSERT_EQ(comparison.phases.size(), 2u);
    EXPECT_EQ(comparison.phases[0].gameFrame, 2u);
    EXPECT_EQ(comparison.phases[0].worldFrame, 3u);
    EXPECT_EQ(comparison.phases[1].name, "TASK_PLANE_MISSION");
    EXPECT_FALSE(comparison.phases[1].worldFrame);
}

// A world whose vehicle is deleted early is as far wrong on every frame after
// as the recorded vehicle is from where the world's was last: the gone frames
// count, they are not left out of the mean.
TEST(ComparisonTest, AVanishingVehicleCountsFromWhereItWasLast) {
    struct Case {
        const char* name;
        std::uint64_t lastExisting; // the last frame after which the world's vehicle existed
        double mean;
        double worst;
        std::optional<std::uint64_t> firstGone;
        std::size_t gone;
    };
    // On frame n the game's vehicle is n metres north, the world's n/2 while it
    // exists (at the origin when set up, frame 0).
    const Case cases[] = {
        {"there throughout", 4, (0.5 + 1.0 + 1.5 + 2.0) / 4.0, 2.0, std::nullopt, 0},
        {"gone after frame 2", 2, (0.5 + 1.0 + 2.0 + 3.0) / 4.0, 3.0, 3, 2},
        {"gone from the first frame", 0, (1.0 + 2.0 + 3.0 + 4.0) / 4.0, 4.0, 1, 4},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        sim::FlightReads game;
        for (std::uint64_t frame = 1; frame <= 4; ++frame) {
            game.positions[frame] = {0.0, static_cast<double>(frame), 300.0};
        }
        std::map<std::uint64_t, world::Vec3> after;
        for (std::uint64_t frame = 0; frame <= row.lastExisting; ++frame) {
            after[frame] = {0.0, static_cast<double>(frame) / 2.0, 300.0};
        }
        const sim::Comparison comparison = sim::compareFlights(game, {}, after);
        ASSERT_EQ(comparison.frames.size(), 4u);
        EXPECT_DOUBLE_EQ(comparison.meanError, row.mean);
        EXPECT_DOUBLE_EQ(comparison.worstError, row.worst);
        EXPECT_EQ(comparison.firstGone, row.firstGone);
        EXPECT_EQ(comparison.goneFrames, row.gone);
        EXPECT_EQ(comparison.frames[3].gone, row.gone > 0);
    }
}

// The plugin reads a deleted vehicle as standing at the origin: on a frame the
// vehicle is gone, that read is no place of it.
TEST(ComparisonTest, AReadOfAGoneVehicleIsNotItsPlace) {
    sim::FlightReads game;
    game.positions = {{1, {100, 0, 300}}, {2, {100, 0, 300}}};
    sim::FlightReads world;
    world.positions = {{1, {100, 0, 300}}, {2, {0, 0, 0}}};
    const std::map<std::uint64_t, world::Vec3> after = {{0, {90, 0, 300}}, {1, {100, 0, 300}}};
    const sim::Comparison comparison = sim::compareFlights(game, world, after);
    EXPECT_DOUBLE_EQ(comparison.worstError, 0.0);
    EXPECT_TRUE(comparison.frames[1].gone);
}

} // namespace
