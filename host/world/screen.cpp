/*
 * Gathers text between beginText and an ending call into one pending buffer; feed posts and help
 * boxes become frame-stamped events in the history, while drawText keeps only the latest text.
 */
#include "host/world/screen.h"

namespace world {

void Screen::addText(const char* text) {
    if (text != nullptr) {
        pendingText += text;
    }
}

int Screen::postFeed(std::uint64_t frame) {
    // Pre-incremented from 0, so the first post answers 1.
    const int id = ++lastNotificationId;
    history.push_back({frame, ScreenEvent::FeedPost, id, 0, std::move(pendingText)});
    // A moved-from string is only valid, not surely empty; clearing it keeps the next text from
    // starting with leftovers.
    pendingText.clear();
    return id;
}

void Screen::removeFeedItem(int id, std::uint64_t frame) {
    history.push_back({frame, ScreenEvent::FeedRemoval, id, 0, {}});
}

void Screen::showHelp(int durationMs, std::uint64_t frame) {
    history.push_back({frame, ScreenEvent::Help, 0, durationMs, std::move(pendingText)});
    pendingText.clear();
}

void Screen::drawText(std::uint64_t frame) {
    lastDrawn = std::move(pendingText);
    lastDrawnFrame = frame;
    pendingText.clear();
}

} // namespace world
