#pragma once
// The control key: the one setting, read from Volmira.ini when the script starts.

#include <istream>

extern int controlKey;

// One formatted extraction of a decimal integer, with the stream's defaults:
// an unreadable or whitespace-only stream leaves `current`, text that is no
// number gives 0, and a number out of range is clamped to the int limits.
int readControlKey(std::istream& configuration, int current);
