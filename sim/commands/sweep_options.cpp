/*
 * addSweepOptions binds the options of sweep and sensitivity to a SweepOptions and its
 * SettingsOptions. Once they are parsed, withSettings turns them into the options those commands
 * work from: the settings are resolved, the child-process cap is set, the landing is agreed with
 * any --assumptions file, and --shard is parsed.
 */
#include "sim/commands/sweep_options.h"

#include "host/world/runways.h"
#include "sim/checks/option_checks.h"
#include "sim/checks/short_text.h"
#include "sim/commands/shared_options.h"
#include "sim/process/child_pool.h"
#include "sim/scenario/landing_option.h"

#include <algorithm>
#include <cstdint>

namespace sim {

void addSweepOptions(Options& command, SweepOptions& sweep, SettingsOptions& settings) {
    addOutFolder(command, sweep.out);
    command.add("--model", sweep.model, "the plane model (sweep: all, every plane of the game)")
        .showDefault()
        .check(notEmpty());
    command.add("--runs", sweep.runs, "landings per airstrip")
        .showDefault()
        .check(wholeNumber(1, 1000));
    addSeed(command, sweep.seed, "the start positions");
    // The largest runway id bounds --airstrip, and starting at 1 keeps the range valid with no
    // runways; for example, ids up to 12 accept 1 to 12.
    int highest = 1;
    for (const world::Runway& runway : world::runways()) {
        highest = std::max(highest, runway.id);
    }
    command.add("--airstrip", sweep.airstrips, "only this airstrip (repeatable)")
        .check(wholeNumber(1, static_cast<std::uint64_t>(highest)));
    addGround(command, sweep.ground);
    addJobs(command, sweep.jobs);
    // Unset, the landing is an --assumptions file's, else the default.
    sweep.landing.clear();
    addLandingOption(command, sweep.landing, "an --assumptions file's \"landing\", else default,");
    command
        .add("--shard", sweep.shardGiven,
             "only the Kth of N parts of the work, merged with volmira-sim merge")
        .check(shardSpelling(mostShards));
    addSettingsOptions(command, settings);
}

SweepOptions withSettings(SweepOptions sweep, const SettingsOptions& settings) {
    sweep.settings = resolveSettings(settings);
    limitChildren(static_cast<std::size_t>(sweep.jobs));
    sweep.assumptionsFile = settings.file;
    const std::optional<std::string>& filed = sweep.settings.landing;
    // A filed landing is checked even when --landing agrees with it. The two differing is refused,
    // while equal values are fine.
    if (filed) {
        const std::string refusal = landingName().refusal(*filed);
        if (!refusal.empty()) {
            throw InputError(shortPath(settings.file) + ": landing: " + refusal);
        }
        if (!sweep.landing.empty() && sweep.landing != *filed) {
            throw InputError(shortPath(settings.file) + " was flown with the " + *filed +
                             " landing, --landing " + sweep.landing + ": give one or the other");
        }
    }
    // For example, no --landing and a file saying guided gives guided, while neither gives
    // defaultLanding.
    if (sweep.landing.empty()) {
        sweep.landing = filed.value_or(defaultLanding);
    }
    sweep.shard = parseShard(sweep.shardGiven);
    return sweep;
}

} // namespace sim
