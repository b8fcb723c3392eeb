/*
 * Tests the native sequences behind feed notifications and help messages. A notification posts its
 * text between BEGIN and END of a feed post and keeps the id that END returns, so the next
 * notification can remove it first. Help text goes through the STRING label and a player-name
 * substring, then ends with a duration.
 */
#include "game/messages.h"
#include "game/natives.h"
#include "tests/support/plugin_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using testing_support::PluginTest;

class MessagesTest : public PluginTest {};

// Reads slot 0 as a pointer and copies the C string it points to.
std::string textAt(const host::NativeCall& call) { return call.pointerArg<const char>(0); }

TEST_F(MessagesTest, EachNotificationRemovesThePreviousOneByItsId) {
    // The post handler returns 41 and then 42; only the first id matters, because the second
    // notification removes 41.
    int nextId = 40;
    host::setNativeHandler(natives::END_TEXT_COMMAND_THEFEED_POST_TICKER.hash,
                           [&](host::NativeCall& call) { call.returnInt(++nextId); });
    std::vector<std::string> texts;
    host::setNativeHandler(natives::ADD_TEXT_COMPONENT_SUBSTRING_KEYBOARD_DISPLAY.hash,
                           [&](host::NativeCall& call) { texts.push_back(textAt(call)); });
    runOnScriptFiber([] {
        showFeedNotification("first");
        showFeedNotification("second");
    });

    std::vector<std::uint64_t> order;
    for (const host::NativeCall& call : host::recordedCalls()) {
        order.push_back(call.hash);
    }
    // The removal comes after the second text is added and before its post ends, so the old item
    // is replaced within the same post.
    const std::vector<std::uint64_t> expected = {
        natives::BEGIN_TEXT_COMMAND_THEFEED_POST.hash,
        natives::ADD_TEXT_COMPONENT_SUBSTRING_KEYBOARD_DISPLAY.hash,
        natives::END_TEXT_COMMAND_THEFEED_POST_TICKER.hash,
        natives::BEGIN_TEXT_COMMAND_THEFEED_POST.hash,
        natives::ADD_TEXT_COMPONENT_SUBSTRING_KEYBOARD_DISPLAY.hash,
        natives::THEFEED_REMOVE_ITEM.hash,
        natives::END_TEXT_COMMAND_THEFEED_POST_TICKER.hash,
    };
    EXPECT_EQ(order, expected);
    EXPECT_EQ(callsTo(natives::THEFEED_REMOVE_ITEM.hash).at(0).intArg(0), 41);
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(callsTo(natives::END_TEXT_COMMAND_THEFEED_POST_TICKER.hash).at(0).slots,
              (std::vector<std::uint64_t>{0, 1}));
}

TEST_F(MessagesTest, ANotificationIdOfZeroMeansTheNextRemovesNothing) {
    // No handler is set here, so the id kept from the first post is zero, and the second
    // notification must not remove anything.
    runOnScriptFiber([] {
        showFeedNotification("first");
        showFeedNotification("second");
    });
    EXPECT_TRUE(callsTo(natives::THEFEED_REMOVE_ITEM.hash).empty());
}

TEST_F(MessagesTest, HelpShowsTheTextUnchangedForFiveSeconds) {
    std::vector<std::string> labels;
    std::vector<std::string> texts;
    host::setNativeHandler(natives::BEGIN_TEXT_COMMAND_DISPLAY_HELP.hash,
                           [&](host::NativeCall& call) { labels.push_back(textAt(call)); });
    host::setNativeHandler(natives::ADD_TEXT_COMPONENT_SUBSTRING_PLAYER_NAME.hash,
                           [&](host::NativeCall& call) { texts.push_back(textAt(call)); });
    // A 400-character text and one holding a printf directive both arrive unchanged, so help text
    // is passed on as a string and is never used as a format.
    const std::string longText(400, 'x');
    runOnScriptFiber([&] {
        showHelpMessage("Target driving to you");
        showHelpMessage(longText.c_str());
        showHelpMessage("~r~%s");
    });
    EXPECT_EQ(labels, (std::vector<std::string>(3, "STRING")));
    EXPECT_EQ(texts, (std::vector<std::string>{"Target driving to you", longText, "~r~%s"}));
    for (const host::NativeCall& end : callsTo(natives::END_TEXT_COMMAND_DISPLAY_HELP.hash)) {
        // Every help call ends with 5000, the five seconds of the test name, after three zero
        // arguments.
        EXPECT_EQ(end.slots, (std::vector<std::uint64_t>{0, 0, 0, 5000}));
    }
}

} // namespace
