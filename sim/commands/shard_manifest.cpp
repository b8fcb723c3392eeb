/*
 * Keeps the record a shard leaves in its folder and uses it when shards are merged. A shard writes
 * its manifest with writeShardManifest, its line reduced by planWords and its inputs summed by
 * inputsDigest. A merge calls orderShards, which reads each folder's manifest, compares each
 * against the first with difference, and places each by its shard number. repointShardFolders then
 * rewrites, in the merged files, every shard folder's path into the merge's folder.
 */
#include "sim/commands/shard_manifest.h"

#include "sim/checks/input_error.h"
#include "sim/checks/json_text.h"
#include "sim/checks/short_text.h"
#include "sim/outputs/output_file.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>

namespace sim {
namespace {

// Joins the words with single spaces, so the line reads as typed. An empty line prints as "no
// options", so a message never shows empty quotes.
std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : " ") + word;
    }
    return text.empty() ? "no options" : text;
}

// A missing file, a missing key or a value of the wrong type each becomes an InputError naming the
// file. The range InputError inside the try is not a json exception, so it passes the catch
// unchanged; a count of 0 refuses every number.
ShardManifest readShardManifest(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / shardManifestName;
    std::ifstream input(file, std::ios::binary);
    if (!input) {
        throw InputError(shortPath(folder) + ": no " + std::string(shardManifestName) +
                         "; not the --out of a shard (--shard K/N) that finished");
    }
    const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    const nlohmann::json json = parseJsonText(text, shortPath(file));
    try {
        ShardManifest manifest{
            json.at("volmira-sim").get<std::string>(),
            json.at("command").get<std::string>(),
            json.at("line").get<std::vector<std::string>>(),
            json.at("inputs").get<std::string>(),
            {json.at("shard").get<std::size_t>(), json.at("shards").get<std::size_t>()},
            json.at("folder").get<std::string>()};
        if (manifest.shard.number < 1 || manifest.shard.number > manifest.shard.count) {
            throw InputError(shortPath(file) + ": shard " + shardText(manifest.shard) +
                             " is not one of 1 to N");
        }
        return manifest;
    } catch (const nlohmann::json::exception&) {
        throw InputError(shortPath(file) + ": not a shard's record (volmira-sim, command, line, "
                                           "inputs, shard, shards and folder)");
    }
}

// How `other` differs from `plan`, or nothing when it is a shard of it.
std::optional<std::string> difference(const ShardManifest& plan, const ShardManifest& other) {
    // Fields are compared in this order and the first difference is reported. The shard number and
    // folder are left out, since they are what set shards of one plan apart.
    if (other.version != plan.version) {
        return "volmira-sim " + other.version + " against " + plan.version;
    }
    if (other.command != plan.command) {
        return other.command + " against " + plan.command;
    }
    if (other.line != plan.line) {
        return "\"" + joined(other.line) + "\" against \"" + joined(plan.line) + "\"";
    }
    if (other.shard.count != plan.shard.count) {
        return "of " + std::to_string(other.shard.count) + " shards against " +
               std::to_string(plan.shard.count);
    }
    if (other.inputs != plan.inputs) {
        return "its input files' bytes differ";
    }
    return std::nullopt;
}

} // namespace

// Both spellings are dropped: "--out DIR" takes the next word with it, while "--out=DIR" goes
// alone. For example, [--out, d, --runs, 5, --shard=2/4] leaves [--runs, 5].
std::vector<std::string> planWords(const std::vector<std::string>& words) {
    std::vector<std::string> plan;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        bool dropped = false;
        for (const std::string option : {"--out", "--shard", "--jobs"}) {
            if (word == option) {
                ++i; // and its value
                dropped = true;
            }
            dropped = dropped || word.starts_with(option + "=");
        }
        if (!dropped) {
            plan.push_back(word);
        }
    }
    return plan;
}

// The length prefix keeps file boundaries in the digest: files "ab" then "c" mix "2:ab1:c", while
// "a" then "bc" mix "1:a2:bc". A file that cannot be opened reads as no bytes and mixes "0:",
// unlike an empty path, which mixes nothing.
std::string inputsDigest(const std::vector<std::filesystem::path>& files) {
    // FNV-1a over each file's length and bytes.
    std::uint64_t hash = 14695981039346656037ULL;
    const auto mix = [&hash](unsigned char byte) { hash = (hash ^ byte) * 1099511628211ULL; };
    for (const std::filesystem::path& file : files) {
        if (file.empty()) {
            continue;
        }
        std::ifstream input(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(input),
                                std::istreambuf_iterator<char>()};
        for (const char byte : std::to_string(bytes.size()) + ":" + bytes) {
            mix(static_cast<unsigned char>(byte));
        }
    }
    // Sixteen zero-padded hex digits and the terminator fit in 20 bytes, so every digest has the
    // same length.
    char text[20];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

// Uses the keys readShardManifest requires, with the shard written as "shard" and "shards".
void writeShardManifest(const std::filesystem::path& folder, const ShardManifest& manifest) {
    const nlohmann::ordered_json json = {
        {"volmira-sim", manifest.version}, {"command", manifest.command},
        {"line", manifest.line},           {"inputs", manifest.inputs},
        {"shard", manifest.shard.number},  {"shards", manifest.shard.count},
        {"folder", manifest.folder}};
    OutputFile(folder / shardManifestName).write(json.dump(2) + "\n");
}

std::vector<ShardManifest> orderShards(std::vector<std::filesystem::path>& folders) {
    std::vector<ShardManifest> manifests;
    for (const std::filesystem::path& folder : folders) {
        manifests.push_back(readShardManifest(folder));
        // Each manifest is compared with the first, so a shard that does not belong is named by
        // its own folder.
        if (const auto differs = difference(manifests.front(), manifests.back())) {
            throw InputError(shortPath(folder) + ": shard " + shardText(manifests.back().shard) +
                             " of another plan than " + shortPath(folders.front()) + "'s (" +
                             *differs + ")");
        }
    }
    const ShardManifest plan = manifests.front();
    // Indexing by number - 1 stays in range: readShardManifest keeps each number within 1 to its
    // count, and difference has made every count equal to the plan's.
    std::vector<std::filesystem::path> ordered(plan.shard.count);
    std::vector<ShardManifest> inOrder(plan.shard.count);
    for (std::size_t i = 0; i < folders.size(); ++i) {
        std::filesystem::path& place = ordered[manifests[i].shard.number - 1];
        // A filled slot means two folders claim the same shard number.
        if (!place.empty()) {
            throw InputError(shortPath(place) + " and " + shortPath(folders[i]) + ": both shard " +
                             shardText(manifests[i].shard) + "; give each shard once");
        }
        place = folders[i];
        inOrder[manifests[i].shard.number - 1] = manifests[i];
    }
    // Any slot still empty is a shard not given; for example, folders for shards 1 and 3 of 3 fail
    // on shard 2.
    for (std::size_t k = 0; k < ordered.size(); ++k) {
        if (ordered[k].empty()) {
            throw InputError("shard " + shardText({k + 1, plan.shard.count}) + " of " +
                             plan.command + " is missing: give the folders of all " +
                             std::to_string(plan.shard.count));
        }
    }
    // The caller's folders are replaced only after every check has passed.
    folders = ordered;
    return inOrder;
}

// Symlinks are never followed: symlink_status keeps a link to a folder from being walked, and
// links inside folders are skipped. Each file is read whole and closed before it may be rewritten
// in place, and it is written only when something was replaced.
void repointShardFolders(const std::filesystem::path& out,
                         const std::vector<std::filesystem::path>& written,
                         const std::vector<ShardManifest>& shards) {
    const std::string to = out.string() + "/";
    std::vector<std::filesystem::path> files;
    for (const std::filesystem::path& place : written) {
        if (std::filesystem::is_directory(std::filesystem::symlink_status(place))) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(place)) {
                if (entry.is_regular_file() && !entry.is_symlink()) {
                    files.push_back(entry.path());
                }
            }
        } else if (std::filesystem::is_regular_file(std::filesystem::symlink_status(place))) {
            files.push_back(place);
        }
    }
    for (const std::filesystem::path& file : files) {
        std::ifstream input(file, std::ios::binary);
        std::string bytes{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
        input.close();
        bool changed = false;
        for (const ShardManifest& shard : shards) {
            // The trailing slash keeps "/tmp/s1/" from matching inside "/tmp/s10/". For example,
            // with out "/m", "/tmp/s1/runs/a" becomes "/m/runs/a".
            const std::string from = shard.folder + "/";
            // The search resumes after the inserted text, so a `to` that contains `from` is not
            // replaced again.
            for (std::size_t at = bytes.find(from); at != std::string::npos;
                 at = bytes.find(from, at + to.size())) {
                bytes.replace(at, from.size(), to);
                changed = true;
            }
        }
        if (changed) {
            OutputFile(file).write(bytes);
        }
    }
}

} // namespace sim
