// The guided landing from a table of starts: every plane model of the world,
// 1 to 10 km out, 150 to 1,500 m up, headed any way, over the hills of Sandy
// Shores and McKenzie Field, each at 30, 60 and 144 frames a second. Every one
// lands as the flight school passes a landing, and a start touches down in the
// same place at 30 as at 144 frames a second.

#include "host/world/geometry.h"
#include "host/world/models.h"
#include "host/world/runways.h"
#include "host/world/terrain.h"
#include "sim/outputs/output_file.h"
#include "sim/run/scenario_runs.h"
#include "sim/sweep/sweep_plan.h"
#include "sim/sweep/sweep_result.h"
#include "sim/verdict/scorecard.h"
#include "tests/support/plugin_fixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

struct Start {
    const char* model;
    // Placed from this runway's landing end: this far, on this bearing (0: out
    // along the approach, 180: beyond the far end), this high over the ground.
    int nearRunway;
    double kilometres;
    double bearing;
    double height;
    double heading;
};

// clang-format off
const Start starts[] = {
    {"trainer", 7, 1.0, 0.0, 150.0, 70.0},
    {"trainer", 8, 10.0, 60.0, 1500.0, 90.0},
    {"fighter", 7, 4.0, 135.0, 600.0, 200.0},
    {"airliner", 9, 2.0, -20.0, 150.0, 0.0},     // over the hills west of Sandy Shores
    {"jumbo", 4, 6.0, -90.0, 300.0, 45.0},
    {"giant", 1, 3.0, 180.0, 1000.0, 300.0},
    {"airliner", 5, 8.0, 30.0, 800.0, 180.0},
    {"trainer", 7, 1.3, 100.0, 150.0, 120.0},    // over McKenzie Field's hill
    {"fighter", 2, 1.0, 0.0, 1500.0, 0.0},
    {"jumbo", 6, 10.0, 45.0, 150.0, 270.0},
};
// clang-format on

constexpr int frameRates[] = {30, 60, 144};
constexpr double longestFlight = 1200.0; // s

world::Vec3 placeOf(const Start& start, const world::Terrain& terrain) {
    const world::Runway& runway = *world::findRunway(start.nearRunway);
    // Out along the approach is the heading from the far end to the landing end.
    const double outward = world::headingTo(runway.start, runway.end) + start.bearing;
    const world::Vec3 direction = world::forward(outward);
    const double x = runway.end.x + direction.x * start.kilometres * 1000.0;
    const double y = runway.end.y + direction.y * start.kilometres * 1000.0;
    return {x, y, terrain.groundHeight(x, y) + start.height};
}

class GuidedStartsTest : public testing_support::PluginTest {};

TEST_F(GuidedStartsTest, EveryStartLandsAtEveryFrameRateInTheSamePlace) {
    const world::ModelCatalogue models;
    const world::Terrain terrain;
    std::vector<sim::SweepRun> runs;
    std::vector<sim::RunRequest> requests;
    int index = 0;
    for (const Start& start : starts) {
        const world::Model& model = *models.byName(start.model);
        const world::Vec3 at = placeOf(start, terrain);
        const sim::SweepRun run{sim::chosenAirstrip(at, model.size.x), ++index, at, start.heading};
        for (const int fps : frameRates) {
            const std::filesystem::path folder =
                workDirectory / ("start-" + std::to_string(index) + "-" + std::to_string(fps));
            std::filesystem::create_directories(folder);
            // A slow plane 10 km out and 1,500 m up needs longer than the sweep gives.
            nlohmann::json scenario =
                nlohmann::json::parse(sim::sweepScenario(run, model, fps, sim::guidedLanding));
            scenario["seconds"] = longestFlight;
            sim::OutputFile(folder / "scenario.json").write(scenario.dump(2));
            sim::RunRequest request{folder / "scenario.json", folder, {}};
            request.options.trace = false;
            request.options.picture = false;
            requests.push_back(request);
            runs.push_back(run);
        }
    }
    const std::vector<bool> finished = sim::runInChildProcesses(requests);
    std::vector<sim::SweepResult> results;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        results.push_back(sim::readSweepResult(runs[i], finished[i], requests[i].out));
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
        const sim::SweepResult& result = results[i];
        const std::string name = requests[i].out.filename().string();
        ASSERT_TRUE(result.finished) << name;
        EXPECT_EQ(result.card.verdict, sim::Verdict::Landed)
            << sim::verdictName(result.card.verdict) << " " << name;
        ASSERT_TRUE(result.card.contact) << name;
        const sim::FirstContact& contact = *result.card.contact;
        const world::Runway& runway = *world::findRunway(result.run.airstrip);
        const double length = world::horizontalDistance(runway.start, runway.end);
        EXPECT_LE(contact.sink, 2.0) << name;
        EXPECT_GE(contact.pastLandingEnd, 0.0) << name;
        EXPECT_LE(contact.pastLandingEnd, std::min(915.0, length / 3.0)) << name;
        EXPECT_LE(std::fabs(contact.sideways), 5.0) << name;
        EXPECT_LE(std::fabs(contact.bank), 5.0) << name;
    }
    // Each start's first contact at 30 against 144 frames a second.
    const std::size_t rates = std::size(frameRates);
    for (std::size_t first = 0; first + rates <= results.size(); first += rates) {
        const auto& slow = results[first].card.contact;
        const auto& fast = results[first + rates - 1].card.contact;
        if (slow && fast) {
            EXPECT_LE(std::hypot(slow->pastLandingEnd - fast->pastLandingEnd,
                                 slow->sideways - fast->sideways),
                      10.0)
                << requests[first].out.filename().string();
        }
    }
}

} // namespace
