// The demo's picture says what its summary says: the scenario by name, the
// runway it was landing at, and the first contact's figures beside its mark.

#include "tests/support/command_line.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/svg_render.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using FlightPictureTest = testing_support::PluginTest;

TEST_F(FlightPictureTest, ShowsTheFirstContactAsTheSummaryJudgesIt) {
    const testing_support::Ended ended =
        testing_support::runVolmiraSim({"run", VOLMIRA_SOURCE_DIR "/scenarios/land-at-closest.json",
                                        "--out", (workDirectory / "demo").string()});
    ASSERT_EQ(ended.status, sim::ExitStatus::done) << ended.said;
    EXPECT_RENDERS(workDirectory / "demo/flight.svg");

    const std::string picture = readFile("demo/flight.svg");
    const nlohmann::json flight =
        nlohmann::json::parse(readFile("demo/summary.json"))["entities"]["plane"]["flight"];
    const nlohmann::json& contact = flight["first_contact"];
    ASSERT_TRUE(contact.is_object()) << "the demo's plane no longer touches the ground";
    const std::string verdict = flight["verdict"];
    const int runway = flight["runway"];
    const double past = contact["past_landing_end"];
    char where[96];
    std::snprintf(where, sizeof where, ">%.0f m %s runway %d's landing end<", std::abs(past),
                  past < 0.0 ? "before" : "past", runway);
    char sink[48];
    std::snprintf(sink, sizeof sink, ">sinking %.1f m/s<", contact["sink"].get<double>());
    for (const std::string& text :
         {">land-at-closest.json: plane " + verdict + " at runway " + std::to_string(runway) + "<",
          ">close-up: runway " + std::to_string(runway) + "<", ">first contact: " + verdict + "<",
          std::string(where), std::string(sink)}) {
        EXPECT_NE(picture.find(text), std::string::npos) << text;
    }
}

} // namespace
