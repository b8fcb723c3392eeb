#pragma once
// Volmira.log in the game's working directory: one line per event, flushed at
// once so the file is complete even if the game dies. A log that cannot be
// opened drops every record silently; the plugin runs on regardless.

// Opens the log afresh (emptied), closing the file of an earlier script run.
void openLog();

void logRecord(const char* text);

[[gnu::format(printf, 1, 2)]] void logFormatted(const char* format, ...);
