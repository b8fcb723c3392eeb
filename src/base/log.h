#pragma once
// Volmira.log in the game's working directory: one line per event, flushed at
// once so the file is complete even if the game dies. A log that cannot be
// opened drops every record silently, and so does one after a write to it
// failed; the plugin runs on regardless.

// Opens the log afresh (emptied), closing the file of an earlier script run.
// The file stays open until then, or until the process ends: nothing runs at
// unload but the script's unregistration, and every record is on disk already.
void openLog();

void logRecord(const char* text);

[[gnu::format(printf, 1, 2)]] void logFormatted(const char* format, ...);
