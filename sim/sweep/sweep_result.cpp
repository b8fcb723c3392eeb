#include "sim/sweep/sweep_result.h"

#include "sim/outputs/summary.h"
#include "sim/outputs/track.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace sim {
namespace {

// The plane's track, one point a second, and the lowest height it reached.
std::vector<world::Vec3> readPlaneTrack(const std::filesystem::path& file, double& lowest) {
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
        lowest = track.empty() ? std::stod(z) : std::min(lowest, std::stod(z));
        if (sample++ % samplesPerSecond == 0) {
            track.push_back({std::stod(x), std::stod(y), std::stod(z)});
        }
    }
    return track;
}

} // namespace

SweepResult readSweepResult(const SweepRun& run, const world::Model& model, bool finished,
                            const std::filesystem::path& directory) {
    SweepResult result{run, finished, false, 0.0, -1.0, 0.0, {}};
    if (!finished) {
        return result;
    }
    const nlohmann::ordered_json summary = readSummary(directory / "summary.json");
    result.seconds = summary["seconds"].get<double>();
    result.landed = summary["ended"] == "until";
    const auto& plane = summary["entities"]["plane"];
    const world::Runway& runway = *world::findRunway(run.airstrip);
    if (plane["exists"].get<bool>()) {
        const auto& at = plane["position"];
        result.distance = world::horizontalDistance(
            {at[0].get<double>(), at[1].get<double>(), at[2].get<double>()}, runway.start);
    }
    double lowestOrigin = 0.0;
    result.track = readPlaneTrack(directory / "track.csv", lowestOrigin);
    result.lowest = lowestOrigin - model.originHeight - std::min(runway.start.z, runway.end.z);
    return result;
}

} // namespace sim
