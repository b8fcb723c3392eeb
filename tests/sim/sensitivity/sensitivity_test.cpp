// The sensitivity study: the same options give the same bytes, and each
// setting's runs really run under that setting.

#include "sim/outputs/summary.h"
#include "sim/sensitivity/sensitivity.h"
#include "sim/sensitivity/sensitivity_plan.h"
#include "sim/sensitivity/study_outcome.h"
#include "tests/support/command_line.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/svg_render.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs the sensitivity command through runVolmiraSim into a folder of workDirectory. PluginTest
// supplies that folder and readFile.
class SensitivityTest : public testing_support::PluginTest {
  protected:
    // One landing at airstrip 1 per setting keeps the study quick.
    std::filesystem::path study(const char* name, bool keepRuns) {
        // Each study gets its own folder, named by name, so two studies in one test do not
        // overwrite each other.
        const std::filesystem::path out = workDirectory / name;
        std::vector<std::string> arguments{"sensitivity", "--out",      out.string(), "--runs",
                                           "1",           "--airstrip", "1"};
        // With --keep-runs, each setting's run folders stay behind. The first test reads their
        // summary.json, so only a kept study can be checked run by run.
        if (keepRuns) {
            arguments.emplace_back("--keep-runs");
        }
        // EXPECT rather than ASSERT, because gtest's ASSERT macros work only in functions
        // returning void. A failed status is recorded, and the path is still returned.
        EXPECT_EQ(testing_support::runVolmiraSim(arguments).status, sim::ExitStatus::done);
        return out;
    }
};

// Runs the same study twice, once keeping its runs and once not. It checks that the outputs are
// byte for byte equal. It then checks each row of the kept study's sensitivity.csv against the
// summary.json of that row's run.
TEST_F(SensitivityTest, TheSameOptionsWriteTheSameBytesAndEachSettingRunsUnderIt) {
    const std::filesystem::path first = study("first", true);
    // Without its runs kept, the study writes the same and leaves no run behind.
    const std::filesystem::path second = study("second", false);
    EXPECT_TRUE(testing_support::leftFoldersRemoved(second));
    std::vector<std::string> left;
    // Directory order is unspecified, so the names are sorted before being compared.
    for (const auto& entry : std::filesystem::directory_iterator(second)) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    // Exactly these four entries, so no settings folder of runs survives a study made without
    // --keep-runs.
    EXPECT_EQ(left, (std::vector<std::string>{".volmira-sim", "assumptions.json", "sensitivity.csv",
                                              "sensitivity.svg"}));
    for (const char* name : {"sensitivity.csv", "sensitivity.svg", "assumptions.json"}) {
        SCOPED_TRACE(name);
        const std::string text = readFile((first / name).string());
        EXPECT_FALSE(text.empty());
        // Compared inside EXPECT_TRUE, so a mismatch reports a boolean rather than printing both
        // whole files.
        EXPECT_TRUE(text == readFile((second / name).string()));
    }
    EXPECT_RENDERS(first / "sensitivity.svg");

    std::istringstream csv(readFile((first / "sensitivity.csv").string()));
    std::string line;
    // The first getline skips the header. The second reads the first data row, which must be the
    // base: group "base", label "base", an empty value and 1 run. rfind(…, 0) == 0 tests that the
    // line starts with that text.
    std::getline(csv, line);
    std::getline(csv, line);
    EXPECT_EQ(line.rfind("base,base,,1,", 0), 0U) << line;
    std::set<std::string> labels;
    while (std::getline(csv, line)) {
        // The label is the second comma-separated field, between the first and second commas. For
        // example, "framesPerSecond,framesPerSecond-30,30,1,…" gives "framesPerSecond-30".
        const std::string label = line.substr(
            line.find(',') + 1, line.find(',', line.find(',') + 1) - line.find(',') - 1);
        labels.insert(label);
        // Each setting's run records the settings it ran under.
        const nlohmann::ordered_json summary = sim::readSummary(
            first / "settings" / label / "runs" / "airstrip-1" / "run-00" / "summary.json");
        // ran is the third field, the setting's value, and group is the first. summary.json
        // records the assumptions under the group's name.
        const std::string value = line.substr(line.find(',', line.find(',') + 1) + 1);
        const std::string ran = value.substr(0, value.find(','));
        const std::string group = line.substr(0, line.find(','));
        const nlohmann::ordered_json& recorded = summary["assumptions"][group];
        // A recorded text value must match the field as written. A number must equal the field
        // parsed with stod, exactly.
        if (recorded.is_string()) {
            EXPECT_EQ(recorded.get<std::string>(), ran) << label;
        } else {
            EXPECT_EQ(recorded.get<double>(), std::stod(ran)) << label;
        }
        // Each column counts that one run as its summary judged it.
        std::vector<std::string> columns;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');) {
            columns.push_back(field);
        }
        // getline drops an empty last field, and the row carries a landing column after the sink.
        // Resizing to 9 keeps columns 0 to 8 and pads any that are missing with empty strings.
        // Columns 3 to 8 are runs, landed, landed share, wrecked, contacts and median sink.
        columns.resize(9);
        const nlohmann::ordered_json& flight = summary["entities"]["plane"]["flight"];
        const nlohmann::ordered_json& contact = flight["first_contact"];
        const bool landed = flight["verdict"] == "landed";
        // Stays empty when the run had no first contact, so column 8 must then be empty. With one
        // run, the median sink is that run's sink, printed to two decimals.
        char sink[32] = "";
        if (!contact.is_null()) {
            std::snprintf(sink, sizeof sink, "%.2f", contact["sink"].get<double>());
        }
        EXPECT_EQ(columns[3], "1") << label;
        EXPECT_EQ(columns[4], landed ? "1" : "0") << label;
        EXPECT_EQ(columns[5], landed ? "1.0000" : "0.0000") << label;
        // A run counts as wrecked only if it had a first contact whose damage is anything but
        // "none".
        EXPECT_EQ(columns[6], !contact.is_null() && contact["damage"] != "none" ? "1" : "0")
            << label;
        EXPECT_EQ(columns[7], contact.is_null() ? "0" : "1") << label;
        EXPECT_EQ(columns[8], sink) << label;
    }
    // With the default base, each of these settings must appear exactly once among the rows.
    for (const char* label : {"planeVerticalResponse-low", "planeVerticalResponse-high",
                              "parkInAir-waitForGround", "planeMissionHeight-holdTargetHeight",
                              "spawnGear-up", "framesPerSecond-30", "framesPerSecond-144"}) {
        EXPECT_EQ(labels.count(label), 1U) << label;
    }
}

// A setting under which no plane touched the ground has no median sink: an
// empty field in sensitivity.csv and a dash in the table, not a figure. The
// start at airstrip 5 with seed 2 flies on without touching down when a park
// task leaves the plane flying until it is on the ground.
TEST_F(SensitivityTest, ASettingWithoutAContactHasNoMedianSink) {
    const std::filesystem::path out = workDirectory / "study";
    const testing_support::Ended ended = testing_support::runVolmiraSim(
        {"sensitivity", "--out", out.string(), "--runs", "1", "--airstrip", "5", "--seed", "2"});
    ASSERT_EQ(ended.status, sim::ExitStatus::done) << ended.said;
    // Under this setting, the plane of this start never touches down, so the row has no contact.
    const std::string label = "parkInAir-waitForGround";
    std::istringstream csv(readFile((out / "sensitivity.csv").string()));
    std::string row;
    for (std::string line; std::getline(csv, line);) {
        // Searching for ",label," matches the label only as a whole field. The last matching line
        // is kept.
        if (line.find("," + label + ",") != std::string::npos) {
            row = line;
        }
    }
    ASSERT_FALSE(row.empty()) << "no " << label << " in sensitivity.csv";
    // Reads as 1 run, 0 landed, share 0.0000, 0 wrecked, 0 contacts, an empty median sink and the
    // default landing.
    EXPECT_TRUE(row.ends_with(",1,0,0.0000,0,0,,default")) << row;
    std::istringstream table(ended.out);
    std::string printed;
    for (std::string line; std::getline(table, line);) {
        // The printed table's row begins with the label and a space. It must end in a dash in
        // place of a sink figure.
        if (line.starts_with(label + " ")) {
            printed = line;
        }
    }
    EXPECT_TRUE(printed.ends_with(" -")) << printed;
}

// The base assumes 30 frames a second and waitForGround. planStudy must then leave out the
// settings equal to these, and still vary every other choice.
TEST(SensitivityPlan, VariesAroundTheBaseAndSkipsWhatTheBaseAlreadyIs) {
    sim::WorldSettings base;
    sim::assume(base, "framesPerSecond=30");
    sim::assume(base, "parkInAir=waitForGround");
    const std::vector<sim::StudySetting> study = sim::planStudy(base);
    ASSERT_FALSE(study.empty());
    EXPECT_EQ(study.front().label, "base");
    std::set<std::string> labels;
    for (const sim::StudySetting& setting : study) {
        labels.insert(setting.label);
        // Only the varied setting differs from the base.
        const std::vector<std::string> changed = sim::changedSettings(setting.settings.definition);
        if (setting.group != "base" && setting.group != "framesPerSecond" &&
            setting.group != "parkInAir") {
            // Three changed settings: the base's own two assumptions, plus the one this setting
            // varies. The frame rate stays at the base's 30.
            EXPECT_EQ(changed.size(), 3U) << setting.label;
            EXPECT_EQ(setting.settings.definition.framesPerSecond, 30) << setting.label;
        }
    }
    EXPECT_EQ(labels.count("framesPerSecond-60"), 1U);
    EXPECT_EQ(labels.count("framesPerSecond-144"), 1U);
    EXPECT_EQ(labels.count("framesPerSecond-30"), 0U);
    EXPECT_EQ(labels.count("parkInAir-settle"), 1U);
    EXPECT_EQ(labels.count("parkInAir-waitForGround"), 0U);
}

// Each range's low end lies below the default and its high end above it, for
// the pilot's guesses and for the ground and the limits that judge a contact.
TEST(SensitivityPlan, EachRangeRunsFromBelowTheDefaultToAboveIt) {
    // numberAssumptions rows pair a name with a pointer to a member of Assumptions. .* reads that
    // member from a setting's assumptions and from the defaults. Settings of groups outside the
    // table, such as frame rates, are skipped.
    const world::Assumptions defaults;
    std::map<std::string, std::pair<double, double>> ends;
    for (const sim::StudySetting& setting : sim::planStudy({})) {
        const auto number = std::find_if(
            world::numberAssumptions().begin(), world::numberAssumptions().end(),
            [&setting](const world::NumberAssumption& row) { return row.name == setting.group; });
        if (number == world::numberAssumptions().end()) {
            continue;
        }
        const double value = setting.settings.definition.assumptions.*number->field;
        // Every number setting is either its group's -low or its -high. Nothing else is allowed.
        if (setting.label == setting.group + "-low") {
            ends[setting.group].first = value;
            EXPECT_LT(value, defaults.*number->field) << setting.label;
        } else {
            EXPECT_EQ(setting.label, setting.group + "-high");
            ends[setting.group].second = value;
            EXPECT_GT(value, defaults.*number->field) << setting.label;
        }
    }
    // A group that never appeared would read as (0, 0) through the map's operator[], and these
    // checks would then fail.
    EXPECT_EQ(ends["runwaySurfaceShift"], std::make_pair(-1.3, 1.3));
    EXPECT_EQ(ends["runwayHalfWidth"], std::make_pair(25.0, 55.0));
    EXPECT_EQ(ends["runwayOverrun"], std::make_pair(0.0, 240.0));
    EXPECT_EQ(ends["wreckSink"], std::make_pair(3.05, 4.6));
    EXPECT_EQ(ends["wreckBank"], std::make_pair(8.0, 20.0));
}

// The study runs each studied row's two ends, low then high, in the table's
// order, before any reading or frame rate: sensitivity.csv's published rows.
TEST(SensitivityPlan, VariesEveryStudiedRowInTheTablesOrder) {
    // The expected order: base, then each row whose study is given, low then high, in the table's
    // order.
    std::vector<std::string> expected{"base"};
    for (const world::NumberAssumption& number : world::numberAssumptions()) {
        if (number.study.given) {
            expected.push_back(std::string(number.name) + "-low");
            expected.push_back(std::string(number.name) + "-high");
        }
    }
    std::vector<std::string> labels;
    for (const sim::StudySetting& setting : sim::planStudy({})) {
        labels.push_back(setting.label);
    }
    // Only the leading labels are compared. Settings that follow the number rows may come in any
    // number.
    ASSERT_GE(labels.size(), expected.size());
    labels.resize(expected.size());
    EXPECT_EQ(labels, expected);
}

// Sinks are 0, 1, 2 and 3. Run 3 has no contact, which leaves 3 contacts. Run 0 keeps
// FirstContact's default damage and is not counted as wrecked. Runs 1 and 2 are counted, for 2
// wrecked. Only run 0 landed. The median of the contact sinks 0, 1 and 2 is 1.
TEST(StudyOutcome, CountsTheRunsWreckedByTheirFirstContact) {
    std::vector<sim::SweepResult> results(4);
    for (std::size_t i = 0; i < results.size(); ++i) {
        results[i].card.contact = sim::FirstContact{};
        results[i].card.contact->sink = static_cast<double>(i);
    }
    results[1].card.contact->damage = world::Damage::Sink;
    results[2].card.contact->damage = world::Damage::RoughGround;
    results[3].card.contact.reset();
    results[0].landed = true;
    const sim::StudyOutcome outcome = sim::summarizeStudyRuns({}, results);
    EXPECT_EQ(outcome.runs, 4);
    EXPECT_EQ(outcome.landed, 1);
    EXPECT_EQ(outcome.contacts, 3);
    EXPECT_EQ(outcome.wrecked, 2);
    EXPECT_EQ(outcome.medianSink, 1.0);
}

// The plan from a default base must include the setting under which a gentle contact off the
// runway wrecks.
TEST(SensitivityPlan, ReadsAGentleOffRunwayContactBothWays) {
    std::set<std::string> labels;
    for (const sim::StudySetting& setting : sim::planStudy({})) {
        labels.insert(setting.label);
    }
    EXPECT_EQ(labels.count("gentleOffRunway-wrecks"), 1U);
}

} // namespace
