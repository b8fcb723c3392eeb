// volmira-sim band --out DIR [the sweep's options] [--worlds N] [--world-seed S]
// [SETTINGS]: the sweep in many worlds, every studied guess drawn in each.

#include "sim/band/band.h"
#include "sim/band/band_worlds.h"
#include "sim/checks/option_checks.h"
#include "sim/commands/command.h"
#include "sim/commands/sweep_options.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace sim {
namespace {

class BandCommand final : public Command {
  public:
    void addOptions(Options& command) override {
        addSweepOptions(command, band.sweep, settings);
        command.add("--worlds", band.worlds, "worlds to draw, each a whole sweep")
            .showDefault()
            .check(wholeNumber(1, 100000));
        command.add("--world-seed", band.worldSeed, "seed of the worlds' draws")
            .showDefault()
            .check(wholeNumber(0, std::numeric_limits<std::uint64_t>::max()));
    }

    ExitStatus run() override {
        band.sweep = withSettings(band.sweep, settings);
        band.held = heldGuesses(settings, band.sweep.settings);
        return runBand(band);
    }

  private:
    BandOptions band;
    SettingsOptions settings;
};

} // namespace

std::unique_ptr<Command> makeBandCommand() { return std::make_unique<BandCommand>(); }

} // namespace sim
