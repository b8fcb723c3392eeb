// A replay draws the flight from nothing but what the plugin read: the landing
// recorded in tests/recordings/ comes out as a plane's track that ends where
// the recording last read the player, and as a picture. Where that is (at the
// runway, or short of it) is the world's of the day the recording was made.

#include "sim/flight/flight_reads.h"
#include "sim/recording/recording_file.h"
#include "tests/support/command_line.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/svg_render.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>

namespace {

class ReplayTracksTest : public testing_support::PluginTest {};

TEST_F(ReplayTracksTest, TheRecordedLandingIsDrawnFromTheCoordinatesThePluginRead) {
    const std::string recording = VOLMIRA_SOURCE_DIR "/tests/recordings/landing.vrec";
    const testing_support::Ended ended = testing_support::runVolmiraSim(
        {"replay", recording, "--out", (workDirectory / "replay").string()});
    ASSERT_EQ(ended.status, sim::ExitStatus::done) << ended.out << ended.said;

    // The monitor reads the plane while it lands; the player, in its passenger
    // seat, is read every frame to the end.
    std::string last;
    int planeRows = 0;
    std::istringstream track(readFile("replay/track.csv"));
    for (std::string line; std::getline(track, line);) {
        planeRows += line.find(",vehicle-") != std::string::npos ? 1 : 0;
        last = line.find(",player,") != std::string::npos ? line : last;
    }
    ASSERT_GT(planeRows, 100) << "no track of the plane the plugin read";
    double time, x, y, z;
    char id[32];
    ASSERT_EQ(std::sscanf(last.c_str(), "%lf,%31[^,],%lf,%lf,%lf", &time, id, &x, &y, &z), 5);
    const sim::FlightReads recorded = sim::readFlight(sim::readRecording(recording));
    ASSERT_FALSE(recorded.positions.empty());
    // The track is sampled: its last row is where the plugin last read the
    // player at or before that row's time.
    const auto frame = static_cast<std::uint64_t>(std::llround(time * 60.0));
    const world::Vec3 read = std::prev(recorded.positions.upper_bound(frame))->second;
    EXPECT_LT(std::hypot(x - read.x, y - read.y), 1.0) << last;
    EXPECT_NE(readFile("replay/flight.svg").find("<polyline"), std::string::npos);
    EXPECT_RENDERS(workDirectory / "replay/flight.svg");
}

// Judged, as a run is, on the runway the plugin was landing the plane at
// (runway 6 in the recording), not on the one nearest to where it came down.
TEST_F(ReplayTracksTest, TheLandingIsDrawnAgainstTheRunwayThePluginLandedAt) {
    const testing_support::Ended ended = testing_support::runVolmiraSim(
        {"replay", VOLMIRA_SOURCE_DIR "/tests/recordings/landing.vrec", "--out",
         (workDirectory / "replay").string()});
    ASSERT_EQ(ended.status, sim::ExitStatus::done) << ended.out << ended.said;
    const std::string picture = readFile("replay/flight.svg");
    EXPECT_NE(picture.find(">close-up: runway 6<"), std::string::npos);
    EXPECT_NE(picture.find(" runway 6's landing end<"), std::string::npos);
    EXPECT_NE(picture.find(">first contact: "), std::string::npos);
}

} // namespace
