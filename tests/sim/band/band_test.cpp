// The band: its worlds drawn within the studied ranges and reproducibly, its
// figures computed as documented, and each world's counts those of a sweep
// run under that world's settings, however the worlds are batched.

#include "sim/band/band.h"
#include "sim/band/band_statistics.h"
#include "sim/band/band_worlds.h"
#include "sim/sweep/sweep_runs.h"
#include "sim/verdict/scorecard.h"
#include "sim/verdict/verdict.h"
#include "tests/support/command_line.h"
#include "tests/support/plugin_fixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One case for spreadOf: the values and the Spread they should give, whose braced fields run
// lowest, fifth, median, ninety-fifth, highest, mean and the count above zero, the order in which
// the loop below checks them.
struct SpreadRow {
    const char* name;
    std::vector<double> values;
    sim::Spread expected;
};

// Each percentile sits p * (n - 1) places into the sorted values and interpolates between the two
// neighbours; for 1 to 4 the fifth is 0.15 of the way from 1 to 2, so 1.15, and the ninety-fifth
// is 3.85; in the outlier row 0.95 * 4 = 3.8 puts it 0.8 of the way from 0 to 10, so 8.
TEST(BandStatistics, SpreadsByPercentilesBetweenTheClosestRanks) {
    const SpreadRow rows[] = {
        {"one value", {5.0}, {5.0, 5.0, 5.0, 5.0, 5.0, 5.0, 1}},
        // Unsorted, and an even count: the median is the mean of the middle two.
        {"even count", {4.0, 1.0, 3.0, 2.0}, {1.0, 1.15, 2.5, 3.85, 4.0, 2.5, 4}},
        // A count that is mostly 0: one world landing many is not the median.
        {"one outlier", {0.0, 10.0, 0.0, 0.0, 0.0}, {0.0, 0.0, 0.0, 8.0, 10.0, 2.0, 1}},
    };
    // DOUBLE_EQ allows only rounding error, so the interpolation must reproduce these figures
    // exactly, not merely roughly.
    for (const SpreadRow& row : rows) {
        SCOPED_TRACE(row.name);
        const sim::Spread spread = sim::spreadOf(row.values);
        EXPECT_DOUBLE_EQ(spread.lowest, row.expected.lowest);
        EXPECT_DOUBLE_EQ(spread.fifth, row.expected.fifth);
        EXPECT_DOUBLE_EQ(spread.median, row.expected.median);
        EXPECT_DOUBLE_EQ(spread.ninetyFifth, row.expected.ninetyFifth);
        EXPECT_DOUBLE_EQ(spread.highest, row.expected.highest);
        EXPECT_DOUBLE_EQ(spread.mean, row.expected.mean);
        EXPECT_EQ(spread.aboveZero, row.expected.aboveZero);
    }
}

// One case for rankCorrelation; expected is empty where either sequence never varies and so has no
// spread of ranks to correlate.
struct CorrelationRow {
    const char* name;
    std::vector<double> x;
    std::vector<double> y;
    std::optional<double> expected;
};

// The tied row also tells the Pearson correlation of ranks from the short formula 1 - 6 * sum(d
// squared) / (n * (n squared - 1)), which would give 1 - 6 / 60 = 0.9 there instead of 0.894.
TEST(BandStatistics, RankCorrelationFollowsOrderNotSizeAndSharesTiedRanks) {
    const CorrelationRow rows[] = {
        {"rising however steeply", {1, 2, 3, 4}, {1, 10, 100, 1000}, 1.0},
        {"falling", {1, 2, 3, 4}, {9, 5, 2, 1}, -1.0},
        // 1 - 6 * 4 / (5 * 24), with no ties.
        {"two pairs swapped", {1, 2, 3, 4, 5}, {2, 1, 4, 3, 5}, 0.8},
        // Ranks 1.5, 1.5, 3.5, 3.5 against 1 to 4: 4 / sqrt(4 * 5).
        {"a reading's two values", {0, 0, 1, 1}, {1, 2, 3, 4}, 4.0 / std::sqrt(20.0)},
        {"a count that never varies", {1, 2, 3}, {0, 0, 0}, std::nullopt},
        {"a guess that never varies", {7, 7, 7}, {1, 2, 3}, std::nullopt},
    };
    for (const CorrelationRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<double> rho = sim::rankCorrelation(row.x, row.y);
        // Presence is asserted first, so the dereference of expected below only runs when both
        // sides hold a value.
        ASSERT_EQ(rho.has_value(), row.expected.has_value());
        if (rho) {
            EXPECT_NEAR(*rho, *row.expected, 1e-12);
        }
    }
}

// Draws 400 worlds from default settings with nothing held; the last argument is the seed, as the
// next test's calls with 7 and 8 bear out.
TEST(BandWorlds, DrawEachGuessWithinItsRangeHalfOnEitherSideOfTheDefaultAndRunUnderIt) {
    constexpr int worlds = 400;
    const sim::BandDraw band = sim::drawWorlds({}, {}, worlds, 1);
    ASSERT_EQ(band.worlds.size(), static_cast<std::size_t>(worlds));
    // Nothing is held here, so every studied guess gets a column of draws, and world.drawn is
    // indexed in step with band.guesses.
    ASSERT_EQ(band.guesses.size(), sim::studiedGuesses().size());
    for (std::size_t guess = 0; guess < band.guesses.size(); ++guess) {
        const sim::StudiedGuess& studied = band.guesses[guess];
        SCOPED_TRACE(studied.name);
        int below = 0;
        std::set<double> chosen;
        for (const sim::BandWorld& world : band.worlds) {
            const double drawn = world.drawn[guess];
            // The world runs with exactly the value reported for it.
            sim::WorldSettings alone;
            sim::assume(alone, studied.name + "=" + sim::drawnText(studied, drawn));
            const std::vector<std::string> changed =
                sim::changedSettings(world.settings.definition);
            for (const std::string& setting : sim::changedSettings(alone.definition)) {
                EXPECT_EQ(std::count(changed.begin(), changed.end(), setting), 1) << setting;
            }
            // A guess with no choices is drawn from its range; one with choices is a pick among
            // them, so only which values came up is checked.
            if (studied.choices.empty()) {
                EXPECT_GE(drawn, studied.low);
                EXPECT_LE(drawn, studied.high);
                below += drawn < studied.middle ? 1 : 0;
            } else {
                chosen.insert(drawn);
            }
        }
        if (studied.choices.empty()) {
            // Binomial: 200 either side, give or take 10; beyond 50 is a fault.
            EXPECT_NEAR(below, worlds / 2, 50);
        } else {
            // Over 400 worlds every choice should come up at least once.
            EXPECT_EQ(chosen.size(), studied.choices.size());
        }
    }
}

// Three free worlds and five with two guesses held share seed 7, so the first three worlds must
// draw identical values for every other guess: a world's draws may not shift with the world count
// or with which guesses are held.
TEST(BandWorlds, AWorldsDrawsDependOnTheSeedAndItsNumberAloneAndHeldGuessesStay) {
    sim::WorldSettings base;
    sim::assume(base, "planeHeightGain=0.3");
    const sim::BandDraw free = sim::drawWorlds(base, {}, 3, 7);
    const sim::BandDraw held = sim::drawWorlds(base, {"planeHeightGain", "spawnGear"}, 5, 7);
    // Holding removes exactly the two named guesses from the studied list.
    ASSERT_EQ(held.guesses.size(), free.guesses.size() - 2);
    for (std::size_t world = 0; world < free.worlds.size(); ++world) {
        std::size_t kept = 0;
        // kept walks the held list in step with the free one, skipping the two held names, which
        // relies on both lists keeping the same order.
        for (std::size_t guess = 0; guess < free.guesses.size(); ++guess) {
            if (free.guesses[guess].name == "planeHeightGain" ||
                free.guesses[guess].name == "spawnGear") {
                continue;
            }
            EXPECT_EQ(held.guesses[kept].name, free.guesses[guess].name);
            EXPECT_EQ(held.worlds[world].drawn[kept], free.worlds[world].drawn[guess])
                << free.guesses[guess].name;
            ++kept;
        }
    }
    // Held guesses keep what the base gives: the 0.3 set by --assume, and for spawnGear the down
    // it has when the base leaves it alone.
    for (const sim::BandWorld& world : held.worlds) {
        EXPECT_EQ(world.settings.definition.assumptions.planeHeightGain, 0.3);
        EXPECT_EQ(world.settings.definition.assumptions.spawnGear, world::SpawnGear::down);
    }
    // Changing only the seed to 8 must change the first world's draws.
    EXPECT_NE(sim::drawWorlds(base, {}, 1, 8).worlds[0].drawn, free.worlds[0].drawn);
}

// expected lists the held names in the studied table's order, not the order given.
struct HeldRow {
    const char* name;
    std::vector<std::string> assume;   // --assume
    std::optional<std::string> fps;    // --fps
    std::vector<std::string> fromFile; // what an --assumptions file set
    std::vector<std::string> expected;
};

TEST(BandWorlds, HoldsTheStudiedGuessesTheUserFixed) {
    const HeldRow rows[] = {
        {"nothing given", {}, std::nullopt, {}, {}},
        // Named, even at its default.
        {"--assume at the default",
         {"planeVerticalResponse=1"},
         std::nullopt,
         {},
         {"planeVerticalResponse"}},
        {"--fps", {}, "60", {}, {"framesPerSecond"}},
        {"a guess the study leaves alone", {"pilotCeiling=900"}, std::nullopt, {}, {}},
        // A file of every name, as a sweep writes, holds only what it moves.
        {"a file",
         {},
         std::nullopt,
         {"planeVerticalResponse=1", "gentleOffRunway=wrecks"},
         {"gentleOffRunway"}},
        {"in the table's order",
         {"framesPerSecond=30", "wreckSink=4"},
         std::nullopt,
         {},
         {"wreckSink", "framesPerSecond"}},
    };
    // The settings apply the file's lines first and --assume after, while given carries only
    // --assume and --fps, so a guess set in a file counts as held only if its value differs from
    // the default, unlike one named with --assume.
    for (const HeldRow& row : rows) {
        SCOPED_TRACE(row.name);
        sim::SettingsOptions given;
        given.assume = row.assume;
        given.framesPerSecond = row.fps;
        sim::WorldSettings settings;
        for (const std::string& setting : row.fromFile) {
            sim::assume(settings, setting);
        }
        for (const std::string& setting : row.assume) {
            sim::assume(settings, setting);
        }
        EXPECT_EQ(sim::heldGuesses(given, settings), row.expected);
    }
}

class BandTest : public testing_support::PluginTest {
  protected:
    // Three worlds of two landings at airstrip 9, where the worlds come apart.
    sim::BandOptions options(const char* name) const {
        // Two runs at one airstrip keep each of the three worlds' sweeps small.
        sim::BandOptions band;
        band.sweep.out = workDirectory / name;
        band.sweep.runs = 2;
        band.sweep.airstrips = {9};
        band.worlds = 3;
        return band;
    }

    // Standard output is captured and dropped to keep the test's output quiet; the band must
    // finish with done, and the folder is returned for reading its files.
    std::filesystem::path run(const sim::BandOptions& band) {
        std::filesystem::create_directories(band.sweep.out);
        testing::internal::CaptureStdout();
        EXPECT_EQ(sim::runBand(band), sim::ExitStatus::done);
        testing::internal::GetCapturedStdout();
        return band.sweep.out;
    }

    // A CSV file as rows of fields, the header first.
    static std::vector<std::vector<std::string>> csvRows(const std::string& text) {
        std::vector<std::vector<std::string>> rows;
        std::istringstream input(text);
        for (std::string line; std::getline(input, line);) {
            std::vector<std::string>& fields = rows.emplace_back();
            std::istringstream split(line);
            for (std::string field; std::getline(split, field, ',');) {
                fields.push_back(field);
            }
        }
        return rows;
    }
};

TEST_F(BandTest, EachWorldCountsTheSweepOfItsSettingsAndBatchingChangesNoByte) {
    // The first band sets runsAtOnce to 2 and the second keeps the default; all five files must
    // match byte for byte, so how runs are batched may not change any output.
    sim::BandOptions oneAtATime = options("one-at-a-time");
    oneAtATime.runsAtOnce = 2;
    const std::filesystem::path first = run(oneAtATime);
    const std::filesystem::path second = run(options("together"));
    // Both scratch folders must be gone and exactly the five result files left.
    EXPECT_TRUE(testing_support::leftFoldersRemoved(second));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(second)) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"assumptions.json", "band.csv", "band.svg",
                                              "dependence.csv", "worlds.csv"}));
    for (const char* name :
         {"band.csv", "dependence.csv", "worlds.csv", "band.svg", "assumptions.json"}) {
        SCOPED_TRACE(name);
        const std::string text = readFile((first / name).string());
        EXPECT_FALSE(text.empty());
        EXPECT_TRUE(text == readFile((second / name).string()));
    }

    const auto worlds = csvRows(readFile((first / "worlds.csv").string()));
    // A header and one row for each of the three worlds.
    ASSERT_EQ(worlds.size(), 4U);
    const std::vector<std::string>& header = worlds.front();
    // Redraws with default settings, nothing held and seed 1, which must match the worlds runBand
    // ran for the comparison below to hold.
    const sim::BandDraw draw = sim::drawWorlds({}, {}, 3, 1);
    std::set<std::vector<std::string>> apart;
    for (std::size_t world = 0; world < draw.worlds.size(); ++world) {
        SCOPED_TRACE("world " + std::to_string(world));
        // Each world's settings get an ordinary sweep of their own, in a folder apart from the
        // band's.
        sim::SweepOptions sweep = options("unused").sweep;
        sweep.out = workDirectory / ("sweep-" + std::to_string(world));
        sweep.settings = draw.worlds[world].settings;
        testing::internal::CaptureStdout();
        std::filesystem::create_directories(sweep.out);
        sim::runSweep(sweep, sim::planSweepRuns(sweep, sweep.out / "runs"));
        testing::internal::GetCapturedStdout();
        std::vector<std::string> verdicts;
        // Column 6 of sweep.csv holds each run's verdict.
        for (const auto& line : csvRows(readFile((sweep.out / "sweep.csv").string()))) {
            verdicts.push_back(line.at(6));
        }
        std::vector<std::string> counts;
        // Each worlds.csv column headed by a verdict name must equal how many of that world's
        // sweep runs gave that verdict.
        for (std::size_t column = 0; column < header.size(); ++column) {
            if (sim::verdictNamed(header[column])) {
                EXPECT_EQ(std::stoi(worlds[world + 1].at(column)),
                          std::count(verdicts.begin(), verdicts.end(), header[column]))
                    << header[column];
                counts.push_back(worlds[world + 1].at(column));
            }
        }
        apart.insert(counts);
    }
    // Worlds that all counted alike could not tell a batch given one world's
    // settings from worlds given their own.
    EXPECT_GE(apart.size(), 2U) << "the worlds should come apart for this test to tell them";
}

} // namespace
