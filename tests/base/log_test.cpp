/*
 * Tests the plugin log and its formatting buffer. Records are written to Volmira.log as whole
 * lines, and formatted text is cut at 255 characters. The text `formatMessage` returns is read
 * before the next call. Records logged before `openLog` are dropped. A failed write drops every
 * later record until the log is opened again.
 */
#include "base/log.h"
#include "base/message_buffer.h"
#include "tests/support/plugin_fixture.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>

namespace {

using testing_support::PluginTest;

class LogTest : public PluginTest {};

TEST_F(LogTest, RecordsAreWholeLinesOnDiskAtOnce) {
    openLog();
    logRecord("first");
    logRecord("");
    logFormatted("seat %i swap %i", -1, 0);
    logFormatted("aimed at the entity %u", 4294967295u);
    // An empty record still gives an empty line, and `%u` prints the largest 32-bit value in full.
    EXPECT_EQ(readFile("Volmira.log"), "first\n\nseat -1 swap 0\naimed at the entity 4294967295\n");
}

TEST_F(LogTest, FormattedTextIsCutAt255Characters) {
    const std::string longText(1000, 'a');
    openLog();
    logFormatted("%s", longText.c_str());
    // Of 1000 'a's, 255 remain, plus the newline added to the record.
    EXPECT_EQ(readFile("Volmira.log"), std::string(255, 'a') + "\n");
    // The '!' falls after the cut, so it is lost too.
    EXPECT_EQ(std::string(formatMessage("%s!", longText.c_str())).size(), 255u);
}

TEST_F(LogTest, FormattedTextStaysValidUntilTheNextOne) {
    // The first result is checked before `formatMessage` is called again.
    const char* first = formatMessage("passenger %d", 1);
    EXPECT_STREQ(first, "passenger 1");
    EXPECT_STREQ(formatMessage("Changed seat to %s", "pilot"), "Changed seat to pilot");
}

TEST_F(LogTest, RecordsBeforeOpeningAreDropped) {
    logRecord("too early");
    openLog();
    logRecord("kept");
    EXPECT_EQ(readFile("Volmira.log"), "kept\n");
}

TEST_F(LogTest, AfterAFailedWriteEveryLaterRecordIsDropped) {
    openLog();
    logRecord("kept");
    // A file size limit makes the next write fail (EFBIG, the signal ignored)
    // part way through its record; lifting it again shows that the log stays
    // failed on its own.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    // The original limits are kept so that they can be restored before the later records.
    const rlimit unlimited = limit;
    limit.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    logRecord("a record too long for the limit");
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &unlimited), 0);
    logRecord("dropped");
    logFormatted("dropped %i", 2);
    const std::string log = readFile("Volmira.log");
    EXPECT_EQ(log.substr(0, 5), "kept\n");
    // The file cannot pass the 16-byte limit: "kept\n" plus at most part of the long record.
    EXPECT_LE(log.size(), 16u);
    EXPECT_EQ(log.find("dropped"), std::string::npos);
}

TEST_F(LogTest, ReopeningEndsTheFailedState) {
    // A directory in the log's place makes opening fail, so the first record is dropped. Once the
    // directory is removed, opening again lets records through.
    std::filesystem::create_directory(workDirectory / "Volmira.log");
    openLog();
    logRecord("dropped");
    std::filesystem::remove(workDirectory / "Volmira.log");
    openLog();
    logRecord("kept");
    EXPECT_EQ(readFile("Volmira.log"), "kept\n");
}

} // namespace
