// The sweep gives every run a verdict, the same in scorecard.csv and
// scorecard.json, and its exit status says whether all of them landed. One run
// per airstrip keeps this quick; `volmira-sim sweep` runs more.

#include "airstrips/runway_count.h"
#include "host/world/height_grid.h"
#include "host/world/models.h"
#include "host/world/terrain.h"
#include "sim/outputs/map_drawing.h"
#include "sim/outputs/run_end.h"
#include "sim/run/run.h"
#include "sim/scenario/scenario.h"
#include "sim/sweep/sweep.h"
#include "sim/sweep/sweep_plan.h"
#include "sim/sweep/sweep_runs.h"
#include "sim/sweep/sweep_table.h"
#include "sim/verdict/scorecard.h"
#include "tests/support/command_line.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/svg_render.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Unlike a bare getline split, this keeps a trailing empty field, so "a,b," gives three fields and
// a row whose last column is empty still has as many fields as the header.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream input(line);
    for (std::string field; std::getline(input, field, ',');) {
        fields.push_back(field);
    }
    if (!line.empty() && line.back() == ',') {
        fields.emplace_back();
    }
    return fields;
}

class SweepTest : public testing_support::PluginTest {};

TEST_F(SweepTest, EveryRunGetsOneVerdictInBothScorecards) {
    sim::SweepOptions options;
    options.out = workDirectory / "sweep";
    // "--runs 1" flies one run per airstrip, so the scorecard must hold exactly runwayCount rows,
    // in airstrip order.
    const testing_support::Ended ended =
        testing_support::runVolmiraSim({"sweep", "--out", options.out.string(), "--runs", "1"});
    const sim::ExitStatus status = ended.status;
    const std::string table = ended.out;
    EXPECT_TRUE(std::filesystem::exists(options.out / "sweep.svg"));

    std::ifstream csv(options.out / "scorecard.csv");
    std::string line;
    std::getline(csv, line);
    // The column lambda gives a header name's position, and rows are indexed by that position, so
    // the test does not depend on column order.
    const std::vector<std::string> header = fieldsOf(line);
    const auto column = [&header](const char* name) {
        return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) -
                                        header.begin());
    };
    std::vector<std::string> verdicts;
    for (int airstrip = 1; airstrip <= airstrips::runwayCount; ++airstrip) {
        ASSERT_TRUE(std::getline(csv, line)) << table;
        const std::vector<std::string> fields = fieldsOf(line);
        ASSERT_EQ(fields.size(), header.size()) << line;
        // The first two columns are the airstrip number and the run index, which is always "0"
        // with a single run.
        EXPECT_EQ(fields[0], std::to_string(airstrip)) << line;
        EXPECT_EQ(fields[1], "0") << line;
        verdicts.push_back(fields[column("verdict")]);
        const std::optional<sim::Verdict> verdict = sim::verdictNamed(verdicts.back());
        ASSERT_TRUE(verdict.has_value()) << line;
        // Every wreck says what wrecked it; nothing else claims a cause.
        const bool wreck = sim::verdictRow(*verdict).wreck;
        // An empty contact_seconds means the plane never touched down. Its wrecked column is then
        // empty too; otherwise it is "1" for a wreck verdict and "0" for any other.
        const bool contact = !fields[column("contact_seconds")].empty();
        EXPECT_EQ(fields[column("wrecked")], contact ? (wreck ? "1" : "0") : "") << line;
        // wreck_cause is filled exactly when the verdict row is a wreck.
        EXPECT_EQ(fields[column("wreck_cause")].empty(), !wreck) << line;
    }
    EXPECT_FALSE(std::getline(csv, line)) << line;

    // The picture draws each verdict in its own colour and counts it in the legend.
    EXPECT_RENDERS(options.out / "sweep.svg");
    // The legend writes each verdict with its count between tags, for example ">landed 3<", and
    // each verdict's marks use its own stroke colour.
    const std::string picture = readFile((options.out / "sweep.svg").string());
    for (const std::string& verdict : verdicts) {
        const auto count = std::count(verdicts.begin(), verdicts.end(), verdict);
        EXPECT_NE(picture.find(">" + verdict + " " + std::to_string(count) + "<"),
                  std::string::npos)
            << verdict;
        EXPECT_NE(picture.find("stroke=\"" + sim::verdictColour(verdict) + "\""), std::string::npos)
            << verdict;
    }

    // sweep.csv rows must match its header's column count. Because fieldsOf keeps trailing empty
    // fields, an empty last column still counts.
    std::ifstream sweepCsv(options.out / "sweep.csv");
    std::getline(sweepCsv, line);
    const std::size_t sweepColumns = fieldsOf(line).size();
    while (std::getline(sweepCsv, line)) {
        EXPECT_EQ(fieldsOf(line).size(), sweepColumns) << line;
    }

    std::ifstream jsonFile(options.out / "scorecard.json");
    // scorecard.json is an array with one entry per scorecard.csv row, in the same order, so entry
    // i must carry the same verdict as row i.
    const nlohmann::json runs = nlohmann::json::parse(jsonFile);
    ASSERT_EQ(runs.size(), verdicts.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].at("verdict"), verdicts[i]) << i;
    }
    // A wreck ends its run there and then.
    for (int airstrip = 1; airstrip <= airstrips::runwayCount; ++airstrip) {
        // Index airstrip − 1 is valid because the loop above pushed one verdict per airstrip in
        // order, or asserted and stopped.
        const std::string& verdict = verdicts[static_cast<std::size_t>(airstrip - 1)];
        if (sim::verdictRow(*sim::verdictNamed(verdict)).wreck) {
            // With one run per airstrip, each wreck's summary lies under runs/airstrip-N/run-00.
            std::ifstream summaryFile(options.out / "runs" /
                                      ("airstrip-" + std::to_string(airstrip)) / "run-00" /
                                      "summary.json");
            const nlohmann::json summary = nlohmann::json::parse(summaryFile);
            EXPECT_EQ(sim::runEndNamed(summary.at("ended").get<std::string>()),
                      sim::RunEnd::Wrecked)
                << airstrip;
            // Ending before sweepSeconds shows the wreck stopped the run rather than the clock
            // running out.
            EXPECT_LT(summary.at("seconds").get<double>(), sim::sweepSeconds) << airstrip;
        }
    }
    // The exit status is done only when every verdict is Landed; any other verdict gives outcome.
    const bool allLanded =
        std::all_of(verdicts.begin(), verdicts.end(), [](const std::string& verdict) {
            return sim::verdictNamed(verdict) == sim::Verdict::Landed;
        });
    EXPECT_EQ(status, allLanded ? sim::ExitStatus::done : sim::ExitStatus::outcome) << table;
}

// An airstrip too narrow for the model flies no run, and fails none: the
// guided landing brings the jumbo down at airstrip 1, and the sweep is done.
TEST_F(SweepTest, AllLandedIsDoneThoughAnAirstripHadNoStart) {
    // Airstrips 1 and 2 are asked for with the jumbo, and airstrip 2 gets no start; the status
    // must still be done because no flown run failed.
    const testing_support::Ended ended = testing_support::runVolmiraSim(
        {"sweep", "--out", (workDirectory / "sweep").string(), "--model", "jumbo", "--landing",
         "guided", "--runs", "1", "--airstrip", "1", "--airstrip", "2"});
    EXPECT_EQ(ended.status, sim::ExitStatus::done) << ended.out << ended.said;
    EXPECT_NE(ended.out.find("airstrip 2: no start 2-6 km away leads here"), std::string::npos)
        << ended.out;
}

// A run that does not finish stops the sweep naming it: never a verdict.
TEST(SweepRuns, ARunThatDidNotFinishIsTheCommandsFailureNamingIt) {
    // The output folder is planned under the temp directory but never created: planning and
    // checking write nothing, as the last assertion confirms.
    sim::SweepOptions options;
    options.out = std::filesystem::temp_directory_path() / "volmira-unwritten-sweep";
    options.runs = 2;
    options.airstrips = {4};
    const sim::PlannedSweep sweep = sim::planSweepRuns(options, options.out / "runs");
    ASSERT_EQ(sweep.requests.size(), 2U);
    EXPECT_NO_THROW(sim::checkSweepRuns(sweep, {true, true}));
    try {
        // The second run, run-01, is marked unfinished, so checkSweepRuns must throw RunFailed
        // naming that run's folder and not score anything.
        sim::checkSweepRuns(sweep, {true, false});
        FAIL() << "the failed run went unnoticed";
    } catch (const sim::RunFailed& error) {
        EXPECT_EQ(std::string(error.what()),
                  (options.out / "runs/airstrip-4/run-01").string() +
                      ": the run failed (its reason is above); nothing is scored");
    }
    EXPECT_FALSE(std::filesystem::exists(options.out));
}

// The sweep's key press is seen exactly once at every frame rate the world
// accepts: the plugin starts the landing and does not cancel it.
class KeyHoldTest : public testing_support::PluginTest, public testing::WithParamInterface<int> {};

// Flies the first planned trainer run for three seconds at each frame rate, then counts the screen
// lines that start or cancel the landing; each line is matched on its ending.
TEST_P(KeyHoldTest, StartsTheLandingOnce) {
    const world::ModelCatalogue models;
    const world::Model& trainer = *models.byName("trainer");
    const sim::SweepRun run = sim::planSweep(trainer, {7}, 1, 1, world::Terrain{}).front();
    nlohmann::json scenario = nlohmann::json::parse(sim::sweepScenario(run, trainer, GetParam()));
    scenario["seconds"] = 3.0;
    sim::RunOptions options;
    options.trace = false;
    options.picture = false;
    // The frame rate is set in the run settings as well as in the scenario, so the plugin really
    // steps at that rate.
    sim::setFramesPerSecond(options.settings, std::to_string(GetParam()));
    sim::runScenario(sim::parseScenario(scenario.dump(), "hold.json"), workDirectory / "out",
                     options);
    std::ifstream screen(workDirectory / "out" / "screen.txt");
    int started = 0;
    int cancelled = 0;
    for (std::string line; std::getline(screen, line);) {
        started += line.ends_with("Landing at closest airstrip") ? 1 : 0;
        cancelled += line.ends_with("Landing cancelled") ? 1 : 0;
    }
    EXPECT_EQ(started, 1);
    EXPECT_EQ(cancelled, 0);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, KeyHoldTest, testing::Values(10, 12, 20, 30, 60, 144, 240));

TEST(SweepPlan, StartsWhereTheAutopilotChoosesThatAirstrip) {
    const world::ModelCatalogue models;
    const world::Model& trainer = *models.byName("trainer");
    // Each planned start must be one from which chosenAirstrip picks the run's own airstrip, 2 to
    // 6 km from that runway's far end and 150 to 500 m high.
    for (const sim::SweepRun& run : sim::planSweep(trainer, {1, 3, 8}, 3, 7, world::Terrain{})) {
        const world::Runway& runway = *world::findRunway(run.airstrip);
        const double distance = world::horizontalDistance(run.start, runway.start);
        EXPECT_EQ(sim::chosenAirstrip(run.start, trainer.size.x), run.airstrip);
        EXPECT_GE(distance, 2000.0);
        EXPECT_LE(distance, 6000.0);
        EXPECT_GE(run.start.z, 150.0);
        EXPECT_LE(run.start.z, 500.0);
    }
}

// The table fits 120 columns and shows the verdicts that occurred, however
// many: what passes the width goes on in a block below.
TEST(SweepTable, FitsTheTerminalAndShowsOnlyTheVerdictsThatOccurred) {
    // Results cycle through airstrips 1 to 8 by i % 8 + 1, so airstrip 9, though asked for, never
    // has a result.
    const auto resultsOf = [](const std::vector<sim::Verdict>& verdicts) {
        std::vector<sim::SweepResult> results;
        for (std::size_t i = 0; i < verdicts.size(); ++i) {
            sim::SweepResult result;
            result.run = {static_cast<int>(i % 8) + 1, static_cast<int>(i), {}, 0.0};
            result.card.verdict = verdicts[i];
            results.push_back(result);
        }
        return results;
    };
    // One result for each row of verdictRows, made by casting the indices 0 to count − 1 to
    // Verdict.
    std::vector<sim::Verdict> every;
    for (std::size_t i = 0; i < std::size(sim::verdictRows); ++i) {
        every.push_back(static_cast<sim::Verdict>(i));
    }
    const struct {
        const char* name;
        std::vector<sim::Verdict> verdicts;
        std::size_t blocks;
    } cases[] = {
        {"two verdicts", {sim::Verdict::Landed, sim::Verdict::Hard, sim::Verdict::Landed}, 1},
        {"every verdict", every, 2},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string table =
            sim::sweepTable({1, 2, 3, 4, 5, 6, 7, 8, 9}, resultsOf(row.verdicts));
        std::istringstream lines(table);
        std::size_t blocks = 0;
        for (std::string line; std::getline(lines, line);) {
            EXPECT_LE(line.size(), sim::sweepTableWidth) << line;
            // Each block of the table begins with a line starting "airstrip  ". Two verdicts fit
            // in one block, while every verdict overflows the width into a second.
            blocks += line.starts_with("airstrip  ") ? 1 : 0;
        }
        EXPECT_EQ(blocks, row.blocks) << table;
        for (const sim::VerdictRow& verdict : sim::verdictRows) {
            const bool occurred = std::find(row.verdicts.begin(), row.verdicts.end(),
                                            verdict.verdict) != row.verdicts.end();
            // A verdict heads a column when its name follows two spaces and is followed by two
            // more spaces or, as the last column, by a newline.
            const std::string name = std::string("  ") + verdict.name;
            const bool headed = table.find(name + "  ") != std::string::npos ||
                                table.find(name + "\n") != std::string::npos;
            EXPECT_EQ(headed, occurred) << verdict.name << "\n" << table;
        }
        // Nine airstrips asked for, eight flown: the ninth says why it has no runs.
        EXPECT_NE(table.find("airstrip 9: no start 2-6 km away leads here\n"), std::string::npos)
            << table;
    }
}

// Ground of one height over the whole map, `metres` above sea level.
world::Terrain levelGround(double metres) {
    world::Terrain ground;
    // A six-by-six grid whose 36 samples are all `metres`, so the ground height is the same
    // wherever it is sampled.
    ground.useGrid(
        world::HeightGrid(-25000.0, -25000.0, 10000.0, 6, 6, std::vector<double>(36, metres)));
    return ground;
}

// Over ground 300 m high, a start drawn below 450 m stands at 450 m; one drawn
// higher stands exactly where it is drawn over ground far below sea level.
TEST(SweepPlan, AStartLessThan150MetresAboveTheGroundIsRaisedAndNoOtherMoves) {
    const world::ModelCatalogue models;
    const world::Model& trainer = *models.byName("trainer");
    // Over ground at −1000 m, a 150 m clearance asks for only −850 m, so no start moves and
    // `drawn` holds the heights as drawn. Over 300 m ground, one drawn at 420 m rises to 450 m and
    // one at 480 m stays where it is.
    const auto drawn = sim::planSweep(trainer, {1, 7, 8}, 10, 3, levelGround(-1000.0));
    const auto placed = sim::planSweep(trainer, {1, 7, 8}, 10, 3, levelGround(300.0));
    ASSERT_EQ(drawn.size(), placed.size());
    int raised = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(placed[i].start.x, drawn[i].start.x);
        EXPECT_EQ(placed[i].heading, drawn[i].heading);
        if (drawn[i].start.z < 450.0) {
            EXPECT_DOUBLE_EQ(placed[i].start.z, 450.0) << "run " << i;
            ++raised;
        } else {
            EXPECT_EQ(placed[i].start.z, drawn[i].start.z) << "run " << i;
        }
    }
    // Both branches must occur, so the sample really tests both raising and leaving alone.
    EXPECT_GT(raised, 0);
    EXPECT_LT(raised, static_cast<int>(drawn.size()));
}

TEST(SweepPlan, TooWideForEveryRunwayGoesToRunwayFour) {
    world::Model tooWide = *world::ModelCatalogue().byName("giant");
    // At 100 m wide the model fits no runway. chosenAirstrip then answers 4, and planning for
    // airstrip 8 finds no start at all.
    tooWide.size.x = 100.0;
    EXPECT_EQ(sim::chosenAirstrip({1500, 3100, 300}, tooWide.size.x), 4);
    EXPECT_TRUE(sim::planSweep(tooWide, {8}, 2, 1, world::Terrain{}).empty());
}

} // namespace
