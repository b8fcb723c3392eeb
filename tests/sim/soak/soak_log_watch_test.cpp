// The soak's only view of the log length invariant: a record it fails to read
// is a record it cannot find too long.

#include "sim/soak/soak_log_watch.h"
#include "tests/support/plugin_fixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

class LogWatchTest : public testing_support::PluginTest {
  protected:
    void append(const std::string& text) {
        std::ofstream(workDirectory / "Volmira.log", std::ios::app | std::ios::binary) << text;
    }

    sim::LogWatch watch;
};

TEST_F(LogWatchTest, ALineWrittenAcrossTwoLooksCountsWhole) {
    append("first\nsecond ha");
    watch.look();
    append("lf\n");
    watch.look();
    EXPECT_EQ(watch.lines(), 2u);
    EXPECT_EQ(watch.longest(), 11u);
}

TEST_F(LogWatchTest, ALogEmptiedUnderneathIsReadFromItsStart) {
    append("a rather long first line\n");
    watch.look();
    writeFile("Volmira.log", "short\n");
    watch.look();
    EXPECT_EQ(watch.lines(), 2u);
}

// By the time of the look the new run has written more than the old one had.
TEST_F(LogWatchTest, AfterANewScriptRunTheLogIsReadFromItsStart) {
    append("one\n");
    watch.look();
    writeFile("Volmira.log", "a line of the new run\n");
    watch.fromStart();
    watch.look();
    EXPECT_EQ(watch.lines(), 2u);
    EXPECT_EQ(watch.longest(), 21u);
}

TEST_F(LogWatchTest, ADirectoryInTheLogsPlaceIsPassedOver) {
    std::filesystem::create_directory(workDirectory / "Volmira.log");
    watch.look();
    EXPECT_EQ(watch.lines(), 0u);
}

} // namespace
