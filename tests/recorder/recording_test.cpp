/*
 * Each test starts a recording, records ticks and waits, finishes, and then reads the file back
 * through sim::readRecording or checks its size and the log, which the fixture opens before every
 * test. The tests cover the configuration kept as read, a missing one, flushing within a second of
 * frames, the size bound, and files that cannot be opened or written.
 */
#include "base/log.h"
#include "game/native_shapes.h"
#include "recorder/recording.h"
#include "sim/recording/recording_file.h"
#include "tests/support/plugin_fixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PluginTest;

class RecordingTest : public PluginTest {
  protected:
    void SetUp() override {
        PluginTest::SetUp();
        openLog();
    }
};

TEST_F(RecordingTest, HoldsTheIniAsReadAndTheEventsInOrder) {
    // The line break is included, so the configuration must come back byte for byte; a successful
    // run logs nothing.
    writeFile("Volmira.ini", "51\r\n");
    recorder::start(recorder::catalogueFingerprint());
    recorder::recordTick(1'000'016);
    recorder::recordWait(250);
    recorder::finish();
    const sim::Recording recording = sim::readRecording("Volmira.vrec");
    EXPECT_EQ(recording.configuration, "51\r\n");
    ASSERT_EQ(recording.events.size(), 2u);
    EXPECT_EQ(recording.events[0].tag, recorder::Tag::Tick);
    EXPECT_EQ(recording.events[0].value, 1'000'016u);
    EXPECT_EQ(recording.events[1].tag, recorder::Tag::Wait);
    EXPECT_EQ(recording.events[1].value, 250u);
    EXPECT_TRUE(logLines().empty());
}

TEST_F(RecordingTest, AMissingIniIsRecordedAsMissing) {
    recorder::start(recorder::catalogueFingerprint());
    recorder::finish();
    // No ini was written, so the configuration is absent rather than present and empty.
    EXPECT_FALSE(sim::readRecording("Volmira.vrec").configuration.has_value());
}

// A crash must lose at most the last second: the first wait a second after the
// last flush hands what was recorded to the system.
TEST_F(RecordingTest, EventsReachTheFileWithinASecond) {
    recorder::start(recorder::catalogueFingerprint());
    const auto headerOnly = std::filesystem::file_size("Volmira.vrec");
    recorder::recordTick(1);
    recorder::recordWait(0);
    // Before a second of frames has passed, the tick and the wait are still held back.
    EXPECT_EQ(std::filesystem::file_size("Volmira.vrec"), headerOnly);
    host::runFrames(host::defaultFramesPerSecond);
    // Flushing happens at a wait, so it takes a wait after the second of frames to write them.
    recorder::recordWait(0);
    EXPECT_GT(std::filesystem::file_size("Volmira.vrec"), headerOnly);
}

TEST_F(RecordingTest, StopsAtItsBoundWithOneLogRecordAndStaysReadable) {
    constexpr std::uint64_t bound = 4096;
    recorder::startRecording("Volmira.vrec", bound, recorder::catalogueFingerprint());
    recorder::recordConfiguration("Volmira.ini");
    for (std::uint64_t tick = 0; tick < 10'000; ++tick) {
        recorder::recordTick(tick);
    }
    recorder::finish();
    EXPECT_LE(std::filesystem::file_size("Volmira.vrec"), bound);
    EXPECT_EQ(logLines(),
              std::vector<std::string>{"recording stopped: Volmira.vrec reached its size bound"});
    const sim::Recording recording = sim::readRecording("Volmira.vrec");
    ASSERT_GT(recording.events.size(), 100u);
    // Ticks count from 0 and the configuration is not an event, so a last value equal to the count
    // minus one shows that a prefix with no gaps was kept.
    EXPECT_EQ(recording.events.back().value, recording.events.size() - 1);
}

TEST_F(RecordingTest, AFileThatCannotBeOpenedOrWrittenTurnsRecordingOffWithOneLogRecord) {
    struct Case {
        const char* file;
        const char* record;
    };
    const Case cases[] = {
        {"no-such-folder/Volmira.vrec", "recording off: Volmira.vrec cannot be opened"},
        {"/dev/full", "recording stopped: Volmira.vrec cannot be written"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.file);
        // Reopened for each row, so each row's single log record is checked on its own.
        openLog();
        recorder::startRecording(row.file, recorder::recordingBound,
                                 recorder::catalogueFingerprint());
        recorder::recordTick(1);
        // Once recording is off or stopped, the recorder hands out no space, not even one byte.
        EXPECT_EQ(recorder::reserve(1), nullptr);
        recorder::finish();
        EXPECT_EQ(logLines(), std::vector<std::string>{row.record});
    }
}

} // namespace
