#pragma once
// The two channels through which the player hears from the plugin.

// Posts a ticker to the feed; the plugin's previous ticker is removed so that
// at most one of ours stays on screen.
void showFeedNotification(const char* text);

// Shows the help box for 5 seconds.
void showHelpMessage(const char* text);
