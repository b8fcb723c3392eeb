// Each bounded value of a scenario is taken at its edges and refused just past
// them: a model's sides (each above 0), passengers (0 to 64) and origin height
// (from 0 to below its height), and an event's time (from 0 to before the end
// of the run).

#include "sim/scenario/scenario.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Builds a 10 s scenario with one model, "glider". keys are spliced in right after the size, so
// they must start with a comma: glider(R"(, "passengers": 0)") yields "size": [9, 7, 2],
// "passengers": 0 } } }.
std::string glider(const std::string& keys, const std::string& size = "[9, 7, 2]") {
    return R"({ "seconds": 10, "models": { "glider": { "class": "plane", "size": )" + size + keys +
           " } } }";
}

// A single control 51 event in a 10 s run, so an event time of "10" is the first value past the
// allowed range.
std::string pressAt(const char* at) {
    return std::string(R"({ "seconds": 10, "events": [ { "at": )") + at +
           R"(, "control": 51 } ] })";
}

TEST(ScenarioEdgeValues, TakenAtTheEdges) {
    const sim::Scenario none = sim::parseScenario(glider(R"(, "passengers": 0)"), "edge.json");
    EXPECT_EQ(none.models.at(0).passengers, 0);
    const sim::Scenario full = sim::parseScenario(glider(R"(, "passengers": 64)"), "edge.json");
    EXPECT_EQ(full.models.at(0).passengers, 64);
    const sim::Scenario ground = sim::parseScenario(glider(R"(, "origin_height": 0)"), "edge.json");
    EXPECT_EQ(ground.models.at(0).originHeight, 0.0);
    const sim::Scenario start = sim::parseScenario(pressAt("0"), "edge.json");
    // An event at exactly 0 is taken.
    EXPECT_EQ(start.events.at(0).at, 0.0);
    // A model a centimetre long, wide or high is small, not wrong.
    const struct {
        const char* given;
        world::Vec3 size;
    } smallSides[] = {{"[0.01, 7, 2]", {0.01, 7, 2}},
                      {"[9, 0.01, 2]", {9, 0.01, 2}},
                      {"[9, 7, 0.01]", {9, 7, 0.01}}};
    for (const auto& row : smallSides) {
        SCOPED_TRACE(row.given);
        const world::Vec3 size =
            sim::parseScenario(glider("", row.given), "edge.json").models.at(0).size;
        EXPECT_EQ(size.x, row.size.x);
        EXPECT_EQ(size.y, row.size.y);
        EXPECT_EQ(size.z, row.size.z);
    }
}

TEST(ScenarioEdgeValues, RefusedJustPastTheEdges) {
    struct Case {
        std::string json;
        const char* message;
    };
    // A zero side and a negative side give the same message; -0.01 checks just below zero.
    const char* const aSideNotAbove0 = "edge.json: models.glider.size: every side must be above 0";
    const Case cases[] = {
        {glider("", "[0, 7, 2]"), aSideNotAbove0},
        {glider("", "[9, 0, 2]"), aSideNotAbove0},
        {glider("", "[9, 7, 0]"), aSideNotAbove0},
        {glider("", "[9, 7, -0.01]"), aSideNotAbove0},
        {glider(R"(, "passengers": -1)"),
         "edge.json: models.glider.passengers: must be from 0 to 64"},
        {glider(R"(, "passengers": 65)"),
         "edge.json: models.glider.passengers: must be from 0 to 64"},
        {glider(R"(, "origin_height": -0.5)"),
         "edge.json: models.glider.origin_height: must be 0 or more and below the height"},
        {pressAt("-0.5"), "edge.json: events[0].at: must be from 0 to before the end of the run"},
        {pressAt("10"), "edge.json: events[0].at: must be from 0 to before the end of the run"},
    };
    // Each case must throw ScenarioError with exactly its message. A parse that returns fails as
    // "taken", and any other exception type is not caught and fails the test.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.json);
        try {
            sim::parseScenario(row.json, "edge.json");
            ADD_FAILURE() << "taken";
        } catch (const sim::ScenarioError& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
    }
}

} // namespace
