/*
 * Shows text to the player through the game's feed and help box, each built as a text command
 * holding one substring under the STRING label; the feed side keeps one ticker of ours on screen.
 */
#include "game/messages.h"

#include "game/natives.h"

namespace {

constexpr const char* textEntryLabel = "STRING";
constexpr int helpDurationMs = 5000;

// The id the feed returned for our newest ticker, or 0 before any was posted, so nothing is
// removed then.
int lastNotificationId = 0;

} // namespace

void showFeedNotification(const char* text) {
    natives::BEGIN_TEXT_COMMAND_THEFEED_POST(textEntryLabel);
    natives::ADD_TEXT_COMPONENT_SUBSTRING_KEYBOARD_DISPLAY(text);
    if (lastNotificationId != 0) {
        natives::THEFEED_REMOVE_ITEM(lastNotificationId);
    }
    lastNotificationId =
        natives::END_TEXT_COMMAND_THEFEED_POST_TICKER(natives::FALSE, natives::TRUE);
}

void showHelpMessage(const char* text) {
    natives::BEGIN_TEXT_COMMAND_DISPLAY_HELP(textEntryLabel);
    natives::ADD_TEXT_COMPONENT_SUBSTRING_PLAYER_NAME(text);
    natives::END_TEXT_COMMAND_DISPLAY_HELP(0, natives::FALSE, natives::FALSE, helpDurationMs);
}
