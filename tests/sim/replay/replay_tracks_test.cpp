// A replay draws the flight from nothing but what the plugin read: the landing
// recorded in tests/recordings/ comes out as a plane's track that ends on the
// ground at the runway it was sent to, and as a picture.

#include "host/world/runways.h"
#include "sim/cli.h"
#include "tests/support/plugin_fixture.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

class ReplayTracksTest : public testing_support::PluginTest {};

TEST_F(ReplayTracksTest, TheRecordedLandingIsDrawnFromTheCoordinatesThePluginRead) {
    std::string program = "volmira-sim", command = "replay",
                recording = VOLMIRA_SOURCE_DIR "/tests/recordings/landing.vrec", option = "--out",
                folder = (workDirectory / "replay").string();
    char* arguments[] = {program.data(), command.data(), recording.data(), option.data(),
                         folder.data()};
    testing::internal::CaptureStdout();
    ASSERT_EQ(sim::runCommandLine(5, arguments), 0) << testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStdout();

    // The monitor reads the plane until it is told to park; the player, in its
    // passenger seat, is read every frame to the end.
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
    const world::Vec3 start = world::findRunway(6)->start;
    EXPECT_LT(std::hypot(x - start.x, y - start.y), 50.0) << last;
    EXPECT_NE(readFile("replay/flight.svg").find("<polyline"), std::string::npos);
}

} // namespace
