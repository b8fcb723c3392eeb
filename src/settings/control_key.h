#pragma once
// The control key, Volmira.ini's first setting: the number the file begins with.

#include <cstdio>

namespace settings {

// One decimal integer read as a C++ formatted extraction reads it, with the
// stream's defaults: a missing (null), unreadable, empty or whitespace-only file
// leaves `current`; whitespace is skipped, then one sign and the digits up to the
// first other byte are taken; no digit gives 0, and a number beyond the int
// range gives the nearer int limit.
int readControlKey(std::FILE* configuration, int current);

} // namespace settings
