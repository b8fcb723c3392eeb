/*
 * Shortens long names for refusals. It keeps a head of a third of `longest` and as much of the end
 * as fills the rest after the ellipsis, then moves each cut off UTF-8 continuation bytes.
 */
#include "sim/checks/short_text.h"

namespace sim {
namespace {

constexpr std::string_view ellipsis = "\xE2\x80\xA6";

bool continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

} // namespace

std::string shortText(std::string_view text, std::size_t longest) {
    if (text.size() <= longest) {
        return std::string(text);
    }
    std::size_t head = longest / 3;
    std::size_t tail = text.size() - (longest - head - ellipsis.size());
    // Moving head back and tail forward only drops bytes, so the result may be a few bytes under
    // longest.
    while (head > 0 && continuation(text[head])) {
        --head;
    }
    while (tail < text.size() && continuation(text[tail])) {
        ++tail;
    }
    std::string shown(text.substr(0, head));
    shown.append(ellipsis).append(text.substr(tail));
    return shown;
}

std::string shortPath(const std::filesystem::path& path) { return shortText(path.string()); }

} // namespace sim
