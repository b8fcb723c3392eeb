#pragma once
// Names from outside (a path's bytes, a name in a scenario or a recording)
// written into the outputs so that every reader takes them: XML 1.0 forbids
// most control characters even escaped and every byte that is not UTF-8, and a
// CSV reader splits on commas, quotes and line ends.

#include <string>
#include <string_view>

namespace sim {

// UTF-8 throughout, without a control character (below U+0020, or U+007F).
bool isPlainText(std::string_view text);

// Every byte outside printable ASCII, and every '%', as %XX.
std::string percentEncoded(std::string_view text);

// For an SVG's text or an attribute: markup escaped; a byte that is not
// UTF-8 and a character XML does not allow or that does not print (a control
// character) shown as U+FFFD, the replacement character.
std::string xmlText(std::string_view text);

// One CSV field: plain text as it is, in quotes (quotes doubled) when it holds
// a comma or a quote; anything else percent-encoded, so that a line of the file
// is one row and the file is UTF-8.
std::string csvField(std::string_view text);

} // namespace sim
