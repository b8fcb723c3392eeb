/*
 * Turns --shard text into a Shard and back. Each side of the first slash is read as a base-10
 * number, and a text with no slash, or an empty one, gives nothing.
 */
#include "sim/checks/shard.h"

#include <cstdlib>

namespace sim {

std::optional<Shard> parseShard(const std::string& text) {
    const std::size_t slash = text.find('/');
    if (text.empty() || slash == std::string::npos) {
        return std::nullopt;
    }
    return Shard{std::strtoull(text.substr(0, slash).c_str(), nullptr, 10),
                 std::strtoull(text.substr(slash + 1).c_str(), nullptr, 10)};
}

std::string shardText(const Shard& shard) {
    return std::to_string(shard.number) + "/" + std::to_string(shard.count);
}

} // namespace sim
