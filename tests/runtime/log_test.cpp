/*
 * Checks the log's record functions. Each record is a whole line on disk once written, formatted
 * text is cut at 255 characters both in the log and from formatMessage, and records written before
 * openLog are dropped rather than kept for later.
 */
#include "runtime/log.h"
#include "runtime/message_buffer.h"
#include "tests/support/plugin_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::PluginTest;

class LogTest : public PluginTest {};

TEST_F(LogTest, RecordsAreWholeLinesOnDiskAtOnce) {
    openLog();
    logRecord("first");
    logRecord("");
    logFormatted("seat %i swap %i", -1, 0);
    logFormatted("aimed at the entity %u", 4294967295u);
    EXPECT_EQ(readFile("Volmira.log"), "first\n\nseat -1 swap 0\naimed at the entity 4294967295\n");
}

TEST_F(LogTest, FormattedTextIsCutAt255Characters) {
    const std::string longText(1000, 'a');
    openLog();
    logFormatted("%s", longText.c_str());
    EXPECT_EQ(readFile("Volmira.log"), std::string(255, 'a') + "\n");
    // With "%s!" the cut drops the exclamation mark too, because the 1000 'a's alone already pass
    // 255.
    EXPECT_EQ(std::string(formatMessage("%s!", longText.c_str())).size(), 255u);
}

TEST_F(LogTest, FormattedTextStaysValidUntilTheNextOne) {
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

} // namespace
