#pragma once
// Text from outside the plugin (a value in Volmira.ini) as a log record shows
// it: a control byte as \r, \t or \xNN, as the simulator shows one, so that a
// value cannot break the log's one line a record nor send a terminal that
// shows the log an escape sequence. Other bytes, UTF-8 among them, stay.

#include <cstddef>

// The room `text` of `length` bytes needs at most, escaped, with its end.
constexpr std::size_t escapedLogTextSize(std::size_t length) { return 4 * length + 1; }

// Writes `text` escaped into `shown` of `size` bytes, cut to fit, always ended.
void escapeLogText(const char* text, char* shown, std::size_t size);
