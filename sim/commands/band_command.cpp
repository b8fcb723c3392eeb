// volmira-sim band --out DIR [the sweep's options] [--worlds N] [--world-seed S]
// [SETTINGS]: the sweep in many worlds, every studied guess drawn in each.

#include "sim/band/band.h"
#include "sim/band/band_worlds.h"
#include "sim/checks/option_checks.h"
#include "sim/commands/command.h"
#include "sim/commands/sweep_options.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <span>
#include <string_view>

namespace sim {
namespace {

// Keeps the options twice: `band` and `settings` as parsed, and `resolved`, which declare() builds
// from them and which run(), shard() and merge() use, so declare() has to come first.
class BandCommand final : public Command {
  public:
    void addOptions(Options& command) override {
        addSweepOptions(command, band.sweep, settings);
        // Each world is a whole sweep, so the count is capped at 100000; the seed takes any value
        // in the full 64-bit unsigned range.
        command.add("--worlds", band.worlds, "worlds to draw, each a whole sweep")
            .showDefault()
            .check(wholeNumber(1, 100000));
        command.add("--world-seed", band.worldSeed, "seed of the worlds' draws")
            .showDefault()
            .check(wholeNumber(0, std::numeric_limits<std::uint64_t>::max()));
    }

    Declaration declare() override {
        resolved = band;
        // The settings go into the sweep before the held guesses are worked out, because
        // heldGuesses reads the resolved sweep's settings; checkBand then checks the finished
        // result before anything is declared.
        resolved.sweep = withSettings(band.sweep, settings);
        resolved.held = heldGuesses(settings, resolved.sweep.settings);
        checkBand(resolved);
        Declaration declared{"band", resolved.sweep.out,
                             {},     {resolved.sweep.ground, resolved.sweep.assumptionsFile},
                             {},     {}};
        // A shard's run writes bandShardWrites and a whole run writes bandWrites, and every name
        // is listed once written.
        const std::span<const std::string_view> writes =
            resolved.sweep.shard ? std::span<const std::string_view>(bandShardWrites) : bandWrites;
        for (const std::string_view name : writes) {
            declared.writes.push_back({name, true});
        }
        return declared;
    }

    ExitStatus run(const std::filesystem::path& out) override {
        // The dispatch passes the --out made absolute and claimed, and it replaces the parsed path
        // so runBand writes there.
        resolved.sweep.out = out;
        return runBand(resolved);
    }

    // This stays empty until declare() has filled `resolved`.
    std::optional<Shard> shard() const override { return resolved.sweep.shard; }

    ExitStatus merge(const std::filesystem::path& out,
                     const std::vector<std::filesystem::path>& shards) override {
        resolved.sweep.out = out;
        return mergeBand(resolved, shards);
    }

  private:
    BandOptions resolved;
    BandOptions band;
    SettingsOptions settings;
};

} // namespace

std::unique_ptr<Command> makeBandCommand() { return std::make_unique<BandCommand>(); }

} // namespace sim
