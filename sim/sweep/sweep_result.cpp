/*
 * Rebuilds one run's outcome from the files its process left. summary.json gives the run's
 * duration, landing, final position and scorecard, and track.csv gives its flight path. An
 * unfinished run is answered without reading any files.
 */
#include "sim/sweep/sweep_result.h"

#include "sim/outputs/summary.h"
#include "sim/outputs/track.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace sim {
namespace {

// The plane's track, one point a second.
std::vector<world::Vec3> readPlaneTrack(const std::filesystem::path& file) {
    // Rows for other entities are skipped without being counted. Of the plane's rows, the 1st, the
    // (samplesPerSecond + 1)th and so on are kept, so the track begins with its first sample.
    std::vector<world::Vec3> track;
    std::ifstream input(file);
    std::string line;
    std::getline(input, line); // header
    int sample = 0;
    while (std::getline(input, line)) {
        std::istringstream fields(line);
        std::string time, id, x, y, z;
        std::getline(fields, time, ',');
        std::getline(fields, id, ',');
        std::getline(fields, x, ',');
        std::getline(fields, y, ',');
        std::getline(fields, z, ',');
        if (id != "plane") {
            continue;
        }
        if (sample++ % samplesPerSecond == 0) {
            track.push_back({std::stod(x), std::stod(y), std::stod(z)});
        }
    }
    return track;
}

} // namespace

SweepResult readSweepResult(const SweepRun& run, bool finished,
                            const std::filesystem::path& directory) {
    // Fields that are never read keep these values: distance -1 stands for a plane no longer
    // there, and an unfinished run keeps a default card and an empty track and landing.
    SweepResult result{run, finished, false, 0.0, -1.0, {}, {}, {}};
    if (!finished) {
        return result;
    }
    const nlohmann::ordered_json summary = readSummary(directory / "summary.json");
    result.seconds = summary["seconds"].get<double>();
    result.landing = summary["landing"].get<std::string>();
    const auto& plane = summary["entities"]["plane"];
    const world::Runway& runway = *world::findRunway(run.airstrip);
    // The distance on the ground plane from the plane's last position to the runway's start point.
    if (plane["exists"].get<bool>()) {
        const auto& at = plane["position"];
        result.distance = world::horizontalDistance(
            {at[0].get<double>(), at[1].get<double>(), at[2].get<double>()}, runway.start);
    }
    // As the run judged it, with the guesses it was made with.
    if (plane.contains("flight")) {
        result.card = readScorecard(plane["flight"], (directory / "summary.json").string());
    }
    result.landed = result.card.verdict == Verdict::Landed;
    result.track = readPlaneTrack(directory / "track.csv");
    return result;
}

} // namespace sim
