// The demo's picture says what its summary says: the scenario by name, the
// landing flown, the runway it was landing at, and the first contact's figures
// beside its mark.

#include "tests/support/command_line.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/svg_render.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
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
         {">land-at-closest.json: plane " + verdict + " at runway " + std::to_string(runway) +
              " (default landing)<",
          ">close-up: runway " + std::to_string(runway) + "<", ">first contact: " + verdict + "<",
          std::string(where), std::string(sink)}) {
        EXPECT_NE(picture.find(text), std::string::npos) << text;
    }
}

// The demo flies its trainer with each landing and draws both in one picture:
// each track and first contact, and a legend that tells them apart.
TEST_F(FlightPictureTest, BesideAnotherRunDrawsBothLandingsAndSaysWhichIsWhich) {
    const std::string scenario = VOLMIRA_SOURCE_DIR "/scenarios/land-at-closest.json";
    const std::string guided = (workDirectory / "demo/guided").string();
    ASSERT_EQ(
        testing_support::runVolmiraSim({"run", scenario, "--landing", "guided", "--out", guided})
            .status,
        sim::ExitStatus::done);
    const testing_support::Ended ended = testing_support::runVolmiraSim(
        {"run", scenario, "--out", (workDirectory / "demo").string(), "--beside", guided});
    ASSERT_EQ(ended.status, sim::ExitStatus::done) << ended.said;
    EXPECT_RENDERS(workDirectory / "demo/flight.svg");

    const std::string picture = readFile("demo/flight.svg");
    for (const char* run : {"demo", "demo/guided"}) {
        const nlohmann::json flight = nlohmann::json::parse(
            readFile(std::string(run) + "/summary.json"))["entities"]["plane"]["flight"];
        const std::string verdict = flight["verdict"];
        EXPECT_NE(picture.find(">first contact: " + verdict + "<"), std::string::npos) << run;
    }
    for (const char* text : {">default landing<", ">guided landing<", ">plane, default landing<",
                             ">plane, guided landing<"}) {
        EXPECT_NE(picture.find(text), std::string::npos) << text;
    }

    // A run of another scenario is no second landing of this flight.
    writeFile("elsewhere.json", R"({ "seconds": 1,
        "vehicles": [ { "id": "plane", "model": "trainer", "at": [0, 0, 500] } ] })");
    const testing_support::Ended other =
        testing_support::runVolmiraSim({"run", (workDirectory / "elsewhere.json").string(), "--out",
                                        (workDirectory / "other").string(), "--beside", guided});
    EXPECT_EQ(other.status, sim::ExitStatus::badInput);
    EXPECT_NE(other.said.find("elsewhere.json: its plane started at ("), std::string::npos)
        << other.said;
    EXPECT_NE(other.said.find("not at (0.00, 0.00)"), std::string::npos) << other.said;
    EXPECT_FALSE(std::filesystem::exists(workDirectory / "other"));
}

// A folder that holds no run of the scenario is refused before the run, in
// one line that names the file missing.
TEST_F(FlightPictureTest, BesideAFolderWithoutARunIsRefused) {
    std::filesystem::create_directories(workDirectory / "empty");
    const testing_support::Ended ended = testing_support::runVolmiraSim(
        {"run", VOLMIRA_SOURCE_DIR "/scenarios/land-at-closest.json", "--out",
         (workDirectory / "demo").string(), "--beside", (workDirectory / "empty").string()});
    EXPECT_EQ(ended.status, sim::ExitStatus::badInput);
    EXPECT_NE(ended.said.find("track.csv"), std::string::npos) << ended.said;
    EXPECT_FALSE(std::filesystem::exists(workDirectory / "demo/flight.svg"));
}

} // namespace
