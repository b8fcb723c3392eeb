/*
 * Runs the band: draws every world from the base settings and world seed, sizes each world's sweep
 * by planning it once, then flies the worlds in batches through child processes and turns each
 * world's runs into counts. A whole run ends in writeBand, which reports the counts as three CSV
 * files, a picture and the base assumptions, and prints a table. A shard instead writes only its
 * worlds' counts as JSON, and mergeBand reads those back in shard order and reports them as one
 * whole run would. Both paths redraw the same worlds from the same seed, so a world's index names
 * the same world in every shard.
 */
#include "sim/band/band.h"

#include "sim/band/band_picture.h"
#include "sim/band/band_report.h"
#include "sim/band/band_worlds.h"
#include "sim/band/world_counts.h"
#include "sim/checks/input_error.h"
#include "sim/checks/json_text.h"
#include "sim/checks/short_text.h"
#include "sim/outputs/assumptions_file.h"
#include "sim/outputs/output_file.h"
#include "sim/outputs/run_folder.h"
#include "sim/process/progress.h"
#include "sim/sweep/sweep_runs.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace sim {
namespace {

// Worlds [from, to) of the draw, each world's sweep, a batch of whole worlds at
// a time, each world's runs removed once read.
std::vector<WorldCounts> runWorlds(const BandOptions& options, const BandDraw& draw,
                                   std::size_t from, std::size_t to, std::size_t runsPerWorld,
                                   const std::filesystem::path& work) {
    // Whole worlds per batch: 500 runs at once and 120 runs a world give 4 worlds a batch, and a
    // world bigger than runsAtOnce still runs alone.
    const std::size_t worldsAtOnce = std::max<std::size_t>(1, options.runsAtOnce / runsPerWorld);
    std::vector<WorldCounts> counts;
    for (std::size_t first = from; first < to; first += worldsAtOnce) {
        const std::size_t end = std::min(to, first + worldsAtOnce);
        std::vector<PlannedSweep> sweeps;
        std::vector<RunRequest> requests;
        for (std::size_t i = first; i < end; ++i) {
            SweepOptions sweep = options.sweep;
            // Each world's sweep gets its own folder, named by its index in the whole draw, so
            // worlds in one batch never share files.
            sweep.out = work / ("world-" + std::to_string(i));
            sweep.settings = draw.worlds[i].settings;
            sweeps.push_back(planSweepRuns(sweep, sweep.out));
            writeSweepRuns(sweeps.back());
            requests.insert(requests.end(), sweeps.back().requests.begin(),
                            sweeps.back().requests.end());
        }
        // One call flies every run of the batch side by side; `finished` holds one flag per
        // request, in the order the requests were appended above.
        const std::vector<bool> finished = runInChildProcesses(requests);
        std::size_t offset = 0;
        for (const PlannedSweep& sweep : sweeps) {
            // Every sweep of the batch is checked before any is read, each against its own slice
            // of `finished` starting at `offset`.
            checkSweepRuns(sweep, finished, offset);
            offset += sweep.requests.size();
        }
        // The same slicing again for reading: counts are appended in world order, and a world's
        // folder is removed as soon as its counts are taken, so no more than one batch lies on
        // disk.
        offset = 0;
        for (std::size_t i = first; i < end; ++i) {
            const PlannedSweep& sweep = sweeps[i - first];
            counts.push_back(countWorld(readSweepRuns(sweep, finished, offset)));
            offset += sweep.requests.size();
            std::filesystem::remove_all(work / ("world-" + std::to_string(i)));
        }
    }
    return counts;
}

// Three decimals for a correlation; an empty string where there is none, which leaves the CSV cell
// empty and prints as "-".
std::string correlationText(const std::optional<double>& rho) {
    if (!rho) {
        return "";
    }
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", *rho);
    return text;
}

// How a guess was drawn: low..middle..high for a number, or its value names joined by "|" for a
// reading.
std::string drawnRange(const StudiedGuess& guess) {
    if (guess.choices.empty()) {
        return numberText(guess.low) + ".." + numberText(guess.middle) + ".." +
               numberText(guess.high);
    }
    std::string range;
    for (const std::string& choice : guess.choices) {
        range += (range.empty() ? "" : "|") + choice;
    }
    return range;
}

// Every file ends each line with the landing the band's sweeps flew.
void writeSpreads(const std::filesystem::path& file, const BandReport& report, int worlds,
                  const std::string& landing) {
    // One row per count, min and max as whole numbers and the percentiles and mean to two places;
    // the worlds column is the number asked for in the options.
    OutputFile csv(file);
    csv.write("count,worlds,worlds_above_0,min,p5,median,p95,max,mean,landing\n");
    for (std::size_t i = 0; i < report.countNames.size(); ++i) {
        const Spread& spread = report.spreads[i];
        csv.format("%s,%d,%d,%.0f,%.2f,%.2f,%.2f,%.0f,%.2f,%s\n", report.countNames[i].c_str(),
                   worlds, spread.aboveZero, spread.lowest, spread.fifth, spread.median,
                   spread.ninetyFifth, spread.highest, spread.mean, landing.c_str());
    }
}

// A row per drawn guess and a column per count, in report.countNames' order, each cell that
// guess's rank correlation with that count over the worlds.
void writeDependence(const std::filesystem::path& file, const BandDraw& draw,
                     const BandReport& report, const std::string& landing) {
    OutputFile csv(file);
    csv.write("guess,drawn");
    for (const std::string& name : report.countNames) {
        csv.write("," + name);
    }
    csv.write(",landing\n");
    for (std::size_t guess = 0; guess < draw.guesses.size(); ++guess) {
        csv.write(draw.guesses[guess].name + "," + drawnRange(draw.guesses[guess]));
        for (const std::optional<double>& rho : report.dependence[guess]) {
            csv.write("," + correlationText(rho));
        }
        csv.write("," + landing + "\n");
    }
}

// The command that flies world `i` again, but for the band's other options
// (model, runs, seed, airstrips, ground), which are every world's.
std::string rerunCommand(const BandDraw& draw, std::size_t i, const std::string& landing) {
    // Each drawn guess is passed as --assume NAME=VALUE with this world's value in drawnText's
    // form; nothing else of the band's options is added.
    std::string command = "volmira-sim sweep --landing " + landing;
    for (std::size_t guess = 0; guess < draw.guesses.size(); ++guess) {
        command += " --assume " + draw.guesses[guess].name + "=" +
                   drawnText(draw.guesses[guess], draw.worlds[i].drawn[guess]);
    }
    return command;
}

// One row per world: its index, each guess's drawn value, its run count, each count in countNames'
// order, the landing and the command that flies it alone. worlds[i] is read as the draw's world i,
// so `worlds` must begin at world 0.
void writeWorlds(const std::filesystem::path& file, const BandDraw& draw,
                 const std::vector<WorldCounts>& worlds, const std::string& landing) {
    OutputFile csv(file);
    csv.write("world");
    for (const StudiedGuess& guess : draw.guesses) {
        csv.write("," + guess.name);
    }
    csv.write(",runs");
    for (const std::string& name : countNames()) {
        csv.write("," + name);
    }
    csv.write(",landing,rerun\n");
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        csv.write(std::to_string(i));
        for (std::size_t guess = 0; guess < draw.guesses.size(); ++guess) {
            csv.write("," + drawnText(draw.guesses[guess], draw.worlds[i].drawn[guess]));
        }
        csv.write("," + std::to_string(worlds[i].runs));
        for (const int count : worlds[i].counts) {
            csv.write("," + std::to_string(count));
        }
        csv.write("," + landing + "," + rerunCommand(draw, i, landing) + "\n");
    }
}

// Prints the spread table, then each guess's landed and wrecked correlations in guessesByStrength
// order, "-" where a count never varies, and last the guesses held at the base.
void printBand(const BandOptions& options, const BandDraw& draw, const BandReport& report) {
    std::printf("%-20s  %10s  %7s  %7s  %7s  %7s  %7s  %7s\n", "count over worlds", "worlds > 0",
                "min", "p5", "median", "p95", "max", "mean");
    for (std::size_t i = 0; i < report.countNames.size(); ++i) {
        const Spread& spread = report.spreads[i];
        std::printf("%-20s  %10d  %7.0f  %7.2f  %7.2f  %7.2f  %7.0f  %7.2f\n",
                    report.countNames[i].c_str(), spread.aboveZero, spread.lowest, spread.fifth,
                    spread.median, spread.ninetyFifth, spread.highest, spread.mean);
    }
    std::printf("\nrank correlation of each drawn guess with the planes landed and wrecked");
    if (report.chance) {
        std::printf(" (chance alone stays within %.2f either way 19 times in 20)", *report.chance);
    }
    std::printf(":\n");
    for (const std::size_t guess : guessesByStrength(report)) {
        const std::string landed = correlationText(report.dependence[guess][report.landed]);
        const std::string wrecked = correlationText(report.dependence[guess][report.wrecked]);
        std::printf("  %-24s  %7s  %7s\n", draw.guesses[guess].name.c_str(),
                    landed.empty() ? "-" : landed.c_str(), wrecked.empty() ? "-" : wrecked.c_str());
    }
    if (!options.held.empty()) {
        std::printf("held in every world at the base's value (assumptions.json):");
        for (const std::string& name : options.held) {
            std::printf(" %s", name.c_str());
        }
        std::printf("\n");
    }
}

} // namespace

// Plans the base sweep only for the checks planning makes; the plan itself is dropped.
void checkBand(const BandOptions& options) {
    // The model, the airstrips and the ground are every world's: checked once.
    planSweepRuns(options.sweep, options.sweep.out / "runs");
}

namespace {

// The shared end of runBand and mergeBand: all five bandWrites files into options.sweep.out, then
// the title and table on stdout. The title buffer holds 200 characters, and a longer title is cut
// short.
ExitStatus writeBand(const BandOptions& options, const BandDraw& draw, std::size_t runsPerWorld,
                     const std::vector<WorldCounts>& worlds) {
    const BandReport report = reportBand(draw, worlds);
    const std::filesystem::path& out = options.sweep.out;
    const std::string& landing = options.sweep.landing;
    writeSpreads(out / "band.csv", report, options.worlds, landing);
    writeDependence(out / "dependence.csv", draw, report, landing);
    writeWorlds(out / "worlds.csv", draw, worlds, landing);
    char title[200];
    std::snprintf(title, sizeof title,
                  "band: %d worlds (world seed %llu), each %zu landings of the %s (seed %llu)",
                  options.worlds, static_cast<unsigned long long>(options.worldSeed), runsPerWorld,
                  options.sweep.model.c_str(), static_cast<unsigned long long>(options.sweep.seed));
    writeBandPicture(out / "band.svg", draw, worlds, report, title, landing);
    writeAssumptionsFile(out / "assumptions.json", options.sweep.settings.definition, landing);
    std::printf("%s\n\n", title);
    printBand(options, draw, report);
    return ExitStatus::done;
}

// Each world is stored with its index in the whole draw, first + i, so the merge can hold it to
// the world it expects.
void writeShardWorlds(const std::filesystem::path& file, std::size_t first,
                      const std::vector<WorldCounts>& worlds) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        list.push_back(worldCountsJson(static_cast<int>(first + i), worlds[i]));
    }
    OutputFile(file).write(list.dump(1) + "\n");
}

// Worlds [first, end) as a shard wrote them into `file`.
std::vector<WorldCounts> readShardWorlds(const std::filesystem::path& file, std::size_t first,
                                         std::size_t end) {
    std::ifstream input(file, std::ios::binary);
    if (!input) {
        throw InputError(shortPath(file) + ": missing; the shard did not write its worlds");
    }
    const std::string text{std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    const nlohmann::json list = parseJsonText(text, shortPath(file));
    // The shard must hold exactly its own range, for example 25 entries for worlds [25, 50); entry
    // i - first is then read as world i.
    if (!list.is_array() || list.size() != end - first) {
        throw InputError(shortPath(file) + ": not the " + std::to_string(end - first) +
                         " worlds from world " + std::to_string(first) + " the shard was to run");
    }
    std::vector<WorldCounts> worlds;
    for (std::size_t i = first; i < end; ++i) {
        worlds.push_back(readWorldCounts(list[i - first], static_cast<int>(i), shortPath(file)));
    }
    return worlds;
}

} // namespace

ExitStatus runBand(const BandOptions& options) {
    // The whole draw even for one shard: every shard draws the same worlds from the same seed and
    // takes its own slice of them.
    const BandDraw draw =
        drawWorlds(options.sweep.settings, options.held, options.worlds, options.worldSeed);
    // Planning the base sweep gives the number of runs every world flies; the plan is only counted
    // here.
    const std::size_t runsPerWorld =
        planSweepRuns(options.sweep, options.sweep.out / "runs").requests.size();
    // Without a shard, a default Shard gives the range of worlds to run.
    const Shard shard = options.sweep.shard.value_or(Shard{});
    const std::size_t first = shard.first(draw.worlds.size());
    std::vector<WorldCounts> worlds;
    {
        const WorkFolder work(options.sweep.out, ".band-runs");
        // Progress counts runs over the whole job: the worlds in this range times the runs per
        // world.
        const WholeJobProgress progress((shard.end(draw.worlds.size()) - first) * runsPerWorld);
        worlds = runWorlds(options, draw, first, shard.end(draw.worlds.size()), runsPerWorld,
                           work.path());
    }
    // A shard stops at its counts; the report waits for mergeBand.
    if (options.sweep.shard) {
        writeShardWorlds(options.sweep.out / bandShardWrites[0], first, worlds);
        return ExitStatus::done;
    }
    return writeBand(options, draw, runsPerWorld, worlds);
}

ExitStatus mergeBand(const BandOptions& options, const std::vector<std::filesystem::path>& shards) {
    const BandDraw draw =
        drawWorlds(options.sweep.settings, options.held, options.worlds, options.worldSeed);
    const std::size_t runsPerWorld =
        planSweepRuns(options.sweep, options.sweep.out / "runs").requests.size();
    std::vector<WorldCounts> worlds;
    for (std::size_t k = 0; k < shards.size(); ++k) {
        // Shard numbers are one-based: folder k holds shard k + 1 of shards.size(), and appending
        // in that order rebuilds the worlds in index order.
        const Shard shard{k + 1, shards.size()};
        const std::vector<WorldCounts> part =
            readShardWorlds(shards[k] / bandShardWrites[0], shard.first(draw.worlds.size()),
                            shard.end(draw.worlds.size()));
        worlds.insert(worlds.end(), part.begin(), part.end());
    }
    return writeBand(options, draw, runsPerWorld, worlds);
}

} // namespace sim
