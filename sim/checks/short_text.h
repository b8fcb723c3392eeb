#pragma once
// Names as a refusal shows them: a file name or a key from the user can be
// megabytes long, and a refusal stays one line a reader can take in.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace sim {

// The longest name a refusal shows whole.
inline constexpr std::size_t longestShownName = 160;
// The longest refusal line, whatever it names.
inline constexpr std::size_t longestRefusal = 1000;

// `text` when it is at most `longest` bytes; else its start and its end, the
// end the larger (where a path keeps its file name), joined by an ellipsis.
// A UTF-8 character is never cut in two.
std::string shortText(std::string_view text, std::size_t longest = longestShownName);
// A path so shortened.
std::string shortPath(const std::filesystem::path& path);

} // namespace sim
