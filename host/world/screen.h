#pragma once
// The two on-screen channels, the notification feed and the help box, fed by
// the game's text commands: begin, add one text component, end; and text drawn
// for one frame, which the recorder build's trial mode draws on every frame.

#include <cstdint>
#include <string>
#include <vector>

namespace world {

struct ScreenEvent {
    enum Kind { FeedPost, FeedRemoval, Help };
    std::uint64_t frame;
    Kind kind;
    int notificationId; // feed posts and removals
    int durationMs;     // help
    std::string text;
};

class Screen {
  public:
    void beginText() { pendingText.clear(); }
    void addText(const char* text);
    // Ends a feed post; answers the new notification's id.
    int postFeed(std::uint64_t frame);
    void removeFeedItem(int id, std::uint64_t frame);
    void showHelp(int durationMs, std::uint64_t frame);
    // Drawn text lasts the frame it is drawn on: only the latest is kept.
    void drawText(std::uint64_t frame);
    const std::string& drawnText() const { return lastDrawn; }
    std::uint64_t drawnOnFrame() const { return lastDrawnFrame; }

    const std::vector<ScreenEvent>& events() const { return history; }

  private:
    std::string pendingText;
    int lastNotificationId = 0;
    std::vector<ScreenEvent> history;
    std::string lastDrawn;
    std::uint64_t lastDrawnFrame = 0;
};

} // namespace world
