#pragma once
// One run of a scenario: the real plugin against the simulated world, with the
// outputs written into a directory.

#include "host/native_call.h"
#include "host/world/world.h"
#include "sim/assumptions/world_settings.h"
#include "sim/outputs/beside_run.h"
#include "sim/scenario/scenario.h"

#include <filesystem>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace sim {

struct RunOptions {
    bool trace = true;   // natives.trace
    bool picture = true; // flight.svg
    // The plugin module to load instead of the ordinary one (Linux: a shared
    // object; Windows: a Volmira.asi); empty for the ordinary one.
    std::filesystem::path plugin;
    // Where to keep the recording, made with the recorder build; empty for none.
    std::filesystem::path record;
    // A height grid sampled in the game (docs/sim.md) over the world's ground; empty for none.
    std::filesystem::path ground;
    // Another run of the same scenario, drawn in flight.svg with this one.
    std::optional<BesideRun> beside;
    // The world's guesses and frame rate for this run.
    WorldSettings settings;
    // Shown the world and the plugin's calls after every frame.
    std::function<void(const world::World&, const std::vector<host::NativeCall>&)> watch;
};

// Runs the scenario with `out` as the game's folder (created if need be, and
// cleared of an earlier run's files) and writes the scenario's Volmira.ini, if it gives one,
// Volmira.log (the plugin's), natives.trace (with `trace`), screen.txt, track.csv,
// summary.json (with the settings it ran with) and flight.svg (with `picture`; with `beside`,
// that run's landing drawn with this one's) there; with
// `record`, the recorder build's Volmira.vrec too, copied to `record` once the plugin is unloaded.
// Answers the summary. The stand-in hook and the plugin keep their state afterwards: one run per
// process.
nlohmann::ordered_json runScenario(const Scenario& scenario, const std::filesystem::path& out,
                                   const RunOptions& options = {});

} // namespace sim
