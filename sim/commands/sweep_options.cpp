#include "sim/commands/sweep_options.h"

#include "sim/checks/option_checks.h"
#include "sim/commands/shared_options.h"

#include <cstdint>
#include <limits>

namespace sim {

void addSweepOptions(CLI::App& command, SweepOptions& sweep, SettingsOptions& settings) {
    addOutFolder(command, sweep.out);
    command.add_option("--model", sweep.model, "the plane model")
        ->capture_default_str()
        ->check(notEmpty());
    command.add_option("--runs", sweep.runs, "landings per airstrip")
        ->capture_default_str()
        ->check(wholeNumber(1, 1000));
    command.add_option("--seed", sweep.seed, "seed of the start positions")
        ->capture_default_str()
        ->check(wholeNumber(0, std::numeric_limits<std::uint64_t>::max()));
    command.add_option("--airstrip", sweep.airstrips, "only this airstrip (repeatable)")
        ->check(wholeNumber(1, 9));
    command
        .add_option("--ground", sweep.ground,
                    "a height grid sampled in the game, over the world's ground")
        ->check(notEmpty());
    addSettingsOptions(command, settings);
}

SweepOptions withSettings(SweepOptions sweep, const SettingsOptions& settings) {
    sweep.settings = resolveSettings(settings);
    sweep.assumptionsFile = settings.file;
    return sweep;
}

} // namespace sim
