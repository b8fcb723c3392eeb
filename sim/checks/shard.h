#pragma once
// --shard K/N: the Kth of N parts of a command's work, each run apart (another
// process, another machine) and their folders merged by volmira-sim merge into
// what the whole would have written.

#include <cstddef>
#include <optional>
#include <string>

namespace sim {

inline constexpr std::size_t mostShards = 100000;

struct Shard {
    std::size_t number = 1; // K, from 1
    std::size_t count = 1;  // N
    // The units [first, end) of `total` that fall to this shard: in one piece,
    // the shards' sizes a unit apart at most, every unit in exactly one shard.
    std::size_t first(std::size_t total) const { return total * (number - 1) / count; }
    std::size_t end(std::size_t total) const { return total * number / count; }
};

// K/N as shardSpelling() (option_checks.h) lets it through; none for an empty text.
std::optional<Shard> parseShard(const std::string& text);
std::string shardText(const Shard& shard);

} // namespace sim
