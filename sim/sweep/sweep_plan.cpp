/*
 * Chooses the sweep's starting points and turns each one into the scenario a run executes.
 * planSweep draws candidate starts for each airstrip from a seeded stream. It keeps the first
 * candidate that chosenAirstrip, using the plugin's own airstrip rule, sends to that airstrip both
 * at the start and where the plane will be at the key press. sweepScenario then writes a chosen
 * start as JSON, with keyHoldSeconds sizing the key press so that the plugin sees it once.
 */
#include "sim/sweep/sweep_plan.h"

#include "airstrips/airstrip_catalogue.h"
#include "airstrips/closest_airstrip.h"
#include "host/world/geometry.h"
#include "sim/sweep/split_mix.h"
#include "sim/verdict/scorecard.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace sim {
namespace {

constexpr double nearest = 2000.0;
constexpr double farthest = 6000.0;
constexpr double lowest = 150.0;
constexpr double highest = 500.0;
// A start drawn lower above the ground beneath it stands this high over it.
constexpr double leastClearance = 150.0;
// A run for which none of this many draws qualifies is dropped. An airstrip can therefore end up
// with fewer starts than asked for, and with gaps in its run indices.
constexpr int attemptsPerRun = 20000;
constexpr double pressAfter = 1.0;

} // namespace

// Builds the shared catalogue on the first call that finds it empty; later calls reuse it.
int chosenAirstrip(const world::Vec3& point, double width) {
    if (airstrips::airstripCatalogue.empty()) {
        airstrips::buildAirstripCatalogue();
    }
    const Vector3 at(static_cast<float>(point.x), static_cast<float>(point.y),
                     static_cast<float>(point.z));
    // The plugin measures with VDIST2 in the ground plane; the world answers it.
    const auto groundDistanceSquared = [](const Vector3& from, const Vector3& to) {
        return world::distanceSquared(from.x, from.y, 0.0f, to.x, to.y, 0.0f);
    };
    // The position and width are narrowed to float, and the id of the airstrip that
    // closestAirstrip answers is returned.
    return airstrips::closestAirstrip(airstrips::airstripCatalogue, at, static_cast<float>(width),
                                      groundDistanceSquared)
        ->id;
}

std::vector<SweepRun> planSweep(const world::Model& model, const std::vector<int>& airstrips,
                                int runs, std::uint64_t seed, const world::Terrain& ground) {
    std::vector<SweepRun> plan;
    for (int airstrip : airstrips) {
        const world::Runway& runway = *world::findRunway(airstrip);
        for (int index = 0; index < runs; ++index) {
            // Each run draws from its own stream, so one airstrip's runs do not
            // depend on which other airstrips are swept.
            SplitMix64 random(seed * 1000003u + static_cast<std::uint64_t>(airstrip) * 1009u +
                              static_cast<std::uint64_t>(index));
            for (int attempt = 0; attempt < attemptsPerRun; ++attempt) {
                const double distance = random.uniform(nearest, farthest);
                const world::Vec3 away = world::forward(random.uniform(0.0, 360.0));
                world::Vec3 start{runway.start.x + away.x * distance,
                                  runway.start.y + away.y * distance,
                                  random.uniform(lowest, highest)};
                // Drawn above sea level, a start over high ground could lie in it.
                start.z = std::max(start.z, ground.groundHeight(start.x, start.y) + leastClearance);
                const double heading = random.uniform(0.0, 360.0);
                // The autopilot chooses where the plane is at the key press, a
                // second or so after the start.
                const world::Vec3 ahead = world::forward(heading);
                // Half as far again as cruise speed covers in pressAfter seconds: at 50 m/s that
                // is 75 m ahead, on the start's heading and at its height.
                const double flown = model.cruise * pressAfter * 1.5;
                const world::Vec3 atPress{start.x + ahead.x * flown, start.y + ahead.y * flown,
                                          start.z};
                if (chosenAirstrip(start, model.size.x) == airstrip &&
                    chosenAirstrip(atPress, model.size.x) == airstrip) {
                    plan.push_back({airstrip, index, start, heading});
                    break;
                }
            }
        }
    }
    return plan;
}

double keyHoldSeconds(int framesPerSecond) {
    // Uses integer division: at 30 frames a second this gives 4 frames (0.133 s), and at 25 it
    // gives 3 frames (0.12 s).
    const int frames = framesPerSecond / 10 + 1;
    return static_cast<double>(frames) / framesPerSecond;
}

std::string sweepScenario(const SweepRun& run, const world::Model& model, int framesPerSecond,
                          const std::string& landing) {
    const world::Runway& runway = *world::findRunway(run.airstrip);
    // ordered_json keeps keys in the order they are set here, so the written file lists them in
    // that order.
    nlohmann::ordered_json scenario;
    scenario["seconds"] = sweepSeconds;
    scenario["ini"] = *iniWithLanding("51\n", landing);
    scenario["vehicles"] = {{{"id", "plane"},
                             {"model", model.name},
                             {"at", {run.start.x, run.start.y, run.start.z}},
                             {"heading", run.heading},
                             {"speed", model.cruise}}};
    scenario["player"] = {{"vehicle", "plane"}, {"seat", -1}};
    scenario["events"] = {
        {{"at", pressAfter}, {"hold", keyHoldSeconds(framesPerSecond)}, {"control", 51}}};
    // The run stops once the plane is parked within parkedWithin of the runway's start point, and
    // then goes on for watchAfterParking seconds more.
    scenario["until"] = {{"parked", "plane"},
                         {"near", {runway.start.x, runway.start.y, runway.start.z}},
                         {"within", parkedWithin},
                         {"then", watchAfterParking}};
    return scenario.dump(2) + "\n";
}

} // namespace sim
