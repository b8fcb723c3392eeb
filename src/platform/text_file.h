#pragma once
// The plugin's two files, through the C runtime's streams: in text mode, so on
// Windows a "\n" written reaches the disk as CR LF and a CR LF read comes back
// as "\n"; and with sharing for reading and writing, so other programs may read
// the log while the game runs. The streams belong to the system's C runtime
// DLL: nothing of them is set up inside the plugin, nor when it is attached.

#include <cstdio>

namespace platform {

// The plugin's settings, which it reads and the recorder build records.
inline constexpr char settingsFileName[] = "Volmira.ini";

// Created if missing, emptied if present; null when it cannot be.
std::FILE* openTextForWriting(const char* name);
// Null when the file is missing or cannot be read.
std::FILE* openTextForReading(const char* name);

// Writes the text and a line break and hands both to the system at once. A
// write or flush that fails leaves the file failed for good: every later line
// is dropped.
void writeLine(std::FILE* file, const char* text);

// The next byte, or EOF at the end of the file or on an error.
int readByte(std::FILE* file);

// Closing null does nothing.
void closeFile(std::FILE* file);

} // namespace platform
