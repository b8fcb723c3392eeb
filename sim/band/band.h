#pragma once
// volmira-sim band: the sweep in many plausible worlds at once, each with
// every studied guess drawn, and how its verdicts spread over them.

#include "sim/sweep/sweep.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct BandOptions {
    SweepOptions sweep;            // each world's sweep; its settings are the base
    std::vector<std::string> held; // studied guesses kept at the base's value (heldGuesses)
    int worlds = 100;
    std::uint64_t worldSeed = 1;
    // The runs whose folders lie on disk at once, whole worlds at a time (one
    // world at least): a world's runs fill some 20 MB, which goes once it is read.
    std::size_t runsAtOnce = 500;
};

inline constexpr std::string_view bandWrites[] = {"band.csv", "dependence.csv", "worlds.csv",
                                                  "band.svg", "assumptions.json"};

// Checks the sweep every world flies: InputError for a model or airstrip that
// does not exist. Writes nothing.
void checkBand(const BandOptions& options);
// Draws the worlds (band_worlds.h) and runs the sweep `options.sweep`
// describes in each, the runs side by side in a work folder under DIR removed
// as it goes; writes DIR/band.csv, DIR/dependence.csv, DIR/worlds.csv,
// DIR/band.svg and DIR/assumptions.json (the base) into options.sweep.out,
// claimed, and prints the band. Answers done once it has run; throws
// RunFailed for a run that did not finish.
// With options.sweep.shard, runs only the shard's worlds and writes their
// counts (bandShardWrites) instead.
ExitStatus runBand(const BandOptions& options);

// What a shard of a band writes: its worlds' counts.
inline constexpr std::string_view bandShardWrites[] = {"shard-worlds.json"};

// What runBand writes, from the worlds' counts in the shards' folders
// (shards[k] the folder of shard k + 1 of as many). InputError for a shard
// whose counts are missing or are not its worlds'.
ExitStatus mergeBand(const BandOptions& options, const std::vector<std::filesystem::path>& shards);

} // namespace sim
