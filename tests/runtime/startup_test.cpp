/*
 * Loads the plugin in a work directory and runs frames through host to check one script run's
 * start. Each run empties Volmira.log and writes the two start lines with the control key from
 * Volmira.ini. A missing file keeps the previous run's key, and a letter first gives 0. A run
 * holds the log open once and the ini not at all, and it yields exactly once per frame with a zero
 * wait.
 */
#include "game/natives.h"
#include "tests/support/plugin_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::PluginTest;

class StartupTest : public PluginTest {
  protected:
    // How many of this process's file descriptors are open on the file.
    int openDescriptors(const std::string& name) const {
        const std::filesystem::path file = workDirectory / name;
        int count = 0;
        // Each entry of /proc/self/fd links to the file a descriptor is open on. A link that
        // cannot be read yields an empty path through the error code instead of throwing, so it
        // never matches.
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code gone;
            if (std::filesystem::read_symlink(entry.path(), gone) == file) {
                ++count;
            }
        }
        return count;
    }
};

TEST_F(StartupTest, WritesTheStartLinesWithTheKeyRead) {
    writeFile("Volmira.ini", "51\n");
    loadPlugin();
    host::runFrames(1);
    EXPECT_EQ(readFile("Volmira.log"), "before landing and change seat\ncontrol 51\n");
}

TEST_F(StartupTest, WithoutConfigurationTheKeyIsZeroAndTheLoopStarts) {
    loadPlugin();
    host::runFrames(3);
    EXPECT_EQ(readFile("Volmira.log"), "before landing and change seat\ncontrol 0\n");
    EXPECT_EQ(host::recordedWaits().size(), 3u);
}

TEST_F(StartupTest, AnOldLogIsEmptied) {
    writeFile("Volmira.log", "a line from yesterday\nand another\n");
    loadPlugin();
    host::runFrames(1);
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"before landing and change seat", "control 0"}));
}

// A directory in the log's place means the log cannot be opened. The run must still wait every
// frame and poll with the key read from the ini.
TEST_F(StartupTest, AnUnwritableLogChangesNothingElse) {
    std::filesystem::create_directory(workDirectory / "Volmira.log");
    writeFile("Volmira.ini", "51");
    loadPlugin();
    host::runFrames(5);
    EXPECT_TRUE(std::filesystem::is_directory(workDirectory / "Volmira.log"));
    EXPECT_EQ(host::recordedWaits().size(), 5u);
    // Every poll of IS_CONTROL_JUST_PRESSED must pass the ini's key, 51, as its second argument.
    for (const host::NativeCall& poll : callsTo(natives::IS_CONTROL_JUST_PRESSED.hash)) {
        EXPECT_EQ(poll.intArg(1), 51);
    }
}

TEST_F(StartupTest, ASecondRunStartsTheLogAfresh) {
    writeFile("Volmira.ini", "51");
    loadPlugin();
    host::runFrames(2);
    std::filesystem::remove(workDirectory / "Volmira.ini");
    host::restartScript();
    host::runFrames(2);
    // The key read by the first run stays, and the log holds the current run only.
    EXPECT_EQ(readFile("Volmira.log"), "before landing and change seat\ncontrol 51\n");
}

TEST_F(StartupTest, EachRunHoldsTheLogOpenOnceAndTheConfigurationNotAtAll) {
    writeFile("Volmira.ini", "51");
    loadPlugin();
    host::runFrames(2);
    // Exactly one descriptor on the log after each run shows that a restart does not leave the
    // first run's handle open beside the new one.
    EXPECT_EQ(openDescriptors("Volmira.log"), 1);
    EXPECT_EQ(openDescriptors("Volmira.ini"), 0);
    host::restartScript();
    host::runFrames(2);
    EXPECT_EQ(openDescriptors("Volmira.log"), 1);
    EXPECT_EQ(openDescriptors("Volmira.ini"), 0);
}

TEST_F(StartupTest, ASecondRunWithALetterFirstResetsTheKey) {
    writeFile("Volmira.ini", "51");
    loadPlugin();
    host::runFrames(1);
    // A letter first gives key 0, unlike a missing file, which keeps the previous run's 51.
    writeFile("Volmira.ini", "E");
    host::restartScript();
    host::runFrames(1);
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"before landing and change seat", "control 0"}));
}

TEST_F(StartupTest, TheLoopYieldsExactlyOncePerPassForTheNextFrame) {
    loadPlugin();
    host::runFrames(30);
    const auto& waits = host::recordedWaits();
    ASSERT_EQ(waits.size(), 30u);
    for (std::size_t i = 0; i < waits.size(); ++i) {
        // Frames count from 1, so the wait at index i belongs to frame i+1.
        EXPECT_EQ(waits[i].frame, i + 1);
        EXPECT_EQ(waits[i].milliseconds, 0u);
    }
    // The tick's snapshot reads the player's ped once: one tick between two waits.
    const auto snapshots = callsTo(natives::PLAYER_PED_ID.hash);
    ASSERT_EQ(snapshots.size(), waits.size());
    for (std::size_t i = 0; i < snapshots.size(); ++i) {
        EXPECT_EQ(snapshots[i].frame, waits[i].frame);
    }
}

} // namespace
