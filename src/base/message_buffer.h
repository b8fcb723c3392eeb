#pragma once
// Texts with placeholders are formatted into one 256-byte heap block that each
// new text replaces; the result stays valid until the next formatted text.

#include <cstdarg>

// Returns the formatted text, cut at 255 characters; an empty text when the
// block cannot be allocated.
[[gnu::format(printf, 1, 2)]] const char* formatMessage(const char* format, ...);
const char* formatMessageList(const char* format, va_list values);
