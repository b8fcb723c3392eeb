/*
 * Reads back another run's track.csv and summary.json for one vehicle, and turns a malformed or
 * oversized file into an InputError that names it. readTrack parses that vehicle's CSV rows.
 * readBesideRun adds the landing, first contact and verdict from the summary, then marks each
 * sample airborne or not by the contact's time. refuseAnotherStart compares the run's first sample
 * with a given start.
 */
#include "sim/outputs/beside_run.h"

#include "sim/checks/input_error.h"
#include "sim/checks/json_text.h"
#include "sim/checks/path_checks.h"
#include "sim/checks/short_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace sim {
namespace {

// A run's own files are far smaller: an hour's track.csv is a few MB.
constexpr std::uintmax_t largestTrack = std::uintmax_t{64} << 20;
// 16 << 20 is 16 MiB, as the track's 64 << 20 is 64 MiB; each bound goes to readInputFile with its
// file.
constexpr std::uintmax_t largestSummary = std::uintmax_t{16} << 20;

std::vector<TrackSample> readTrack(const std::filesystem::path& file, const std::string& vehicle) {
    std::istringstream text(readInputFile(file, largestTrack));
    std::vector<TrackSample> track;
    std::string line;
    // row counts lines of the file from this header, so the first data line is 2 and errors name
    // the line as it stands in the file.
    std::getline(text, line); // the header
    int row = 1;
    while (std::getline(text, line)) {
        ++row;
        std::istringstream fields(line);
        std::string time, id, x, y, z, heading, speed;
        std::getline(fields, time, ',');
        std::getline(fields, id, ',');
        // Rows of other vehicles are skipped before their numbers are parsed, so a malformed row
        // of another vehicle passes unnoticed.
        if (id != vehicle) {
            continue;
        }
        std::getline(fields, x, ',');
        std::getline(fields, y, ',');
        std::getline(fields, z, ',');
        std::getline(fields, heading, ',');
        std::getline(fields, speed, ',');
        // std::stod throws invalid_argument or out_of_range, both logic_errors. A row missing
        // fields leaves them empty, which stod refuses, but text after a number, as in "1.5x", is
        // accepted because stod stops at it.
        try {
            track.push_back({std::stod(time),
                             0,
                             {std::stod(x), std::stod(y), std::stod(z)},
                             std::stod(heading),
                             std::stod(speed),
                             true});
        } catch (const std::logic_error&) {
            throw InputError(file.string() + ": line " + std::to_string(row) +
                             " is not a track's line");
        }
    }
    // One sample draws no line, so fewer than two is refused, including a file with no rows for
    // this vehicle.
    if (track.size() < 2) {
        throw InputError(file.string() + ": no track of \"" + vehicle + "\"");
    }
    return track;
}

} // namespace

void refuseAnotherStart(const BesideRun& run, const world::Vec3& start,
                        const std::filesystem::path& folder, const std::string& scenario) {
    // track.csv keeps centimetres; the first sample is the start itself.
    constexpr double rounding = 0.01;
    // Only x and y are compared, within a centimetre each, and the first sample must be at time
    // zero; a difference in height does not refuse. A track from readBesideRun holds at least two
    // samples, so front() exists.
    const TrackSample& first = run.track.front();
    if (first.time == 0.0 && std::abs(first.position.x - start.x) <= rounding &&
        std::abs(first.position.y - start.y) <= rounding) {
        return;
    }
    char where[160];
    std::snprintf(where, sizeof where, " started at (%.2f, %.2f), not at (%.2f, %.2f)",
                  first.position.x, first.position.y, start.x, start.y);
    throw InputError("--beside " + shortPath(folder) + ": not a run of " + shortText(scenario) +
                     ": its " + shortText(run.vehicle) + where);
}

BesideRun readBesideRun(const std::filesystem::path& folder, const std::string& vehicle) {
    BesideRun run;
    run.vehicle = vehicle;
    run.track = readTrack(folder / "track.csv", vehicle);
    const std::filesystem::path file = folder / "summary.json";
    const nlohmann::json summary =
        parseJsonText(readInputFile(file, largestSummary), file.string());
    // A missing key or a wrong type anywhere below, from "landing" to "verdict", becomes one
    // InputError naming the vehicle.
    try {
        run.landing = summary.at("landing").get<std::string>();
        const nlohmann::json& flight = summary.at("entities").at(vehicle).at("flight");
        // Without "first_contact", both contact and verdict stay empty; with it, "verdict" is
        // required.
        if (flight.contains("first_contact")) {
            const nlohmann::json& contact = flight.at("first_contact");
            const nlohmann::json& at = contact.at("position");
            world::Contact seen;
            seen.seconds = contact.at("seconds").get<double>();
            seen.at = {at.at(0).get<double>(), at.at(1).get<double>(), at.at(2).get<double>()};
            seen.runway = contact.at("runway").get<int>();
            seen.pastLandingEnd = contact.at("past_landing_end").get<double>();
            seen.sideways = contact.at("sideways").get<double>();
            seen.sink = contact.at("sink").get<double>();
            run.contact = seen;
            run.verdict = flight.at("verdict").get<std::string>();
        }
    } catch (const nlohmann::json::exception&) {
        throw InputError(file.string() + ": no flight of \"" + vehicle + "\" as a run writes it");
    }
    // On the ground from the first contact on: the track keeps no such flag.
    for (TrackSample& sample : run.track) {
        // With no contact every sample is airborne. Otherwise, for a contact at 41.3 s, the sample
        // at 41.25 s stays airborne and the one at 41.5 s is on the ground.
        sample.airborne = !run.contact || sample.time < run.contact->seconds;
    }
    return run;
}

} // namespace sim
