#include "sim/commands/sweep_options.h"

#include "sim/checks/option_checks.h"
#include "sim/commands/shared_options.h"

#include <cstdint>
#include <limits>

namespace sim {

void addSweepOptions(Options& command, SweepOptions& sweep, SettingsOptions& settings) {
    addOutFolder(command, sweep.out);
    command.add("--model", sweep.model, "the plane model").showDefault().check(notEmpty());
    command.add("--runs", sweep.runs, "landings per airstrip")
        .showDefault()
        .check(wholeNumber(1, 1000));
    command.add("--seed", sweep.seed, "seed of the start positions")
        .showDefault()
        .check(wholeNumber(0, std::numeric_limits<std::uint64_t>::max()));
    command.add("--airstrip", sweep.airstrips, "only this airstrip (repeatable)")
        .check(wholeNumber(1, 9));
    command
        .add("--ground", sweep.ground, "a height grid sampled in the game, over the world's ground")
        .check(notEmpty());
    addLandingOption(command, sweep.landing);
    addSettingsOptions(command, settings);
}

SweepOptions withSettings(SweepOptions sweep, const SettingsOptions& settings) {
    sweep.settings = resolveSettings(settings);
    sweep.assumptionsFile = settings.file;
    return sweep;
}

} // namespace sim
