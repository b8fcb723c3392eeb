#pragma once
// The two on-screen channels, the notification feed and the help box, fed by
// the game's text commands: begin, add one text component, end.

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

    const std::vector<ScreenEvent>& events() const { return history; }

  private:
    std::string pendingText;
    int lastNotificationId = 0;
    std::vector<ScreenEvent> history;
};

} // namespace world
