#pragma once
// shard.json, written into a shard's folder once the shard is done: the line
// it ran, so that volmira-sim merge takes only the shards of one plan, each
// once, and all of them.

#include "sim/checks/shard.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

inline constexpr std::string_view shardManifestName = "shard.json";

struct ShardManifest {
    std::string version;           // volmira-sim's
    std::string command;           // the command's name
    std::vector<std::string> line; // its words after the name, as planWords leaves them
    std::string inputs;            // inputsDigest of the files it read
    Shard shard;
    std::string folder; // its --out, whole, as its files name it
};

// A command's words without --out, --shard and --jobs and their values: the
// shards of one plan differ in the first two, and the processes at a time
// change nothing a shard writes.
std::vector<std::string> planWords(const std::vector<std::string>& words);
// A digest of the bytes of `files` in their order, an empty path skipped:
// shards that read other bytes under the same names are of other plans.
std::string inputsDigest(const std::vector<std::filesystem::path>& files);

void writeShardManifest(const std::filesystem::path& folder, const ShardManifest& manifest);
// Reads each folder's shard.json, checking that they are shards 1..N of one
// plan, each once, and answers them in shard order; `folders` comes back in
// that order too. InputError naming the first folder that does not belong.
std::vector<ShardManifest> orderShards(std::vector<std::filesystem::path>& folders);

// Each file of `written` (files, and folders with all in them), the merge's
// in `out`, that names a shard's folder as the shard wrote it (a run's summary
// names its scenario by its whole path) names `out` in its place, as the
// whole run into `out` would have.
void repointShardFolders(const std::filesystem::path& out,
                         const std::vector<std::filesystem::path>& written,
                         const std::vector<ShardManifest>& shards);

} // namespace sim
