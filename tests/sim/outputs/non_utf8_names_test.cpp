// Paths are bytes: a scenario, a recording or an --out whose name is not UTF-8
// works like any other, and the outputs that hold a path keep it whole. Names
// with control characters and markup are written so that every reader takes
// them: the pictures render, the JSON parses, a CSV row stays one line.

#include "tests/support/command_line.h"
#include "tests/support/plugin_fixture.h"
#include "tests/support/svg_render.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Row {
    const char* name;
    std::vector<std::string> arguments; // "{dir}" stands for the test's folder
    // None: ran, whatever it found (done or outcome).
    std::optional<sim::ExitStatus> status;
    // A JSON output that names the input, and how that name ends.
    const char* output;
    const char* named;
    std::vector<std::string> pictures;
};

std::string percentDecoded(const std::string& text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            bytes += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            bytes += text[i];
        }
    }
    return bytes;
}

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class NonUtf8NamesTest : public testing_support::PluginTest,
                         public testing::WithParamInterface<Row> {};

TEST_P(NonUtf8NamesTest, RunsAndWritesItsOutputs) {
    const Row& row = GetParam();
    writeFile("sc\xff.json", R"({ "seconds": 1 })");
    fs::copy_file(VOLMIRA_SOURCE_DIR "/tests/recordings/defaults.vrec",
                  workDirectory / "rec\xff.vrec");
    std::vector<std::string> arguments;
    for (std::string argument : row.arguments) {
        if (const std::size_t at = argument.find("{dir}"); at != std::string::npos) {
            argument.replace(at, 5, workDirectory.string());
        }
        arguments.push_back(argument);
    }
    const testing_support::Ended ended = testing_support::runVolmiraSim(arguments);
    if (row.status) {
        EXPECT_EQ(ended.status, *row.status) << ended.said;
    } else {
        EXPECT_TRUE(ended.status == sim::ExitStatus::done ||
                    ended.status == sim::ExitStatus::outcome)
            << ended.said;
    }

    std::ifstream file(workDirectory / row.output);
    ASSERT_TRUE(file.is_open()) << row.output;
    const nlohmann::json summary = nlohmann::json::parse(file);
    // Written percent-encoded, and whole.
    const std::string scenario = percentDecoded(summary.at("scenario").at("not_utf8"));
    EXPECT_TRUE(scenario.ends_with(row.named)) << scenario;
    EXPECT_GT(summary.at("seconds").get<double>(), 0.0);
    for (const std::string& picture : row.pictures) {
        EXPECT_RENDERS(workDirectory / picture);
    }
}

const Row rows[] = {
    {"Run",
     {"run", "{dir}/sc\xff.json", "--out", "{dir}/out\xfe"},
     sim::ExitStatus::done,
     "out\xfe/summary.json",
     "/sc\xff.json",
     {"out\xfe/flight.svg"}},
    {"Compare",
     {"compare", "{dir}/rec\xff.vrec", "--out", "{dir}/out\xfe"},
     sim::ExitStatus::done,
     "out\xfe/world/summary.json",
     "rec\xff.vrec",
     {"out\xfe/compare.svg", "out\xfe/world/flight.svg"}},
    // The sweep's runs name their own scenario.json under the --out.
    {"Sweep",
     {"sweep", "--out", "{dir}/out\xfe", "--airstrip", "4", "--runs", "1"},
     std::nullopt,
     "out\xfe/runs/airstrip-4/run-00/summary.json",
     "out\xfe/runs/airstrip-4/run-00/scenario.json",
     {"out\xfe/sweep.svg"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, NonUtf8NamesTest, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

using ControlCharacterNamesTest = testing_support::PluginTest;

TEST_F(ControlCharacterNamesTest, EveryOutputReadsBack) {
    // A vehicle whose name holds a control character, a line end, a comma,
    // quotes and markup, flown in a scenario whose file name is not UTF-8.
    const std::string name = R"(p\u0001,\"<l>\"\n&)";
    writeFile("sc\x01\xff.json", R"({ "seconds": 2, "vehicles": [ { "id": ")" + name +
                                     R"(", "model": "trainer", "at": [-1500, -2600, 200] },
                                     { "id": "car\u0000two", "model": "asea",
                                       "at": [-1400, -2600, 0] } ] })");
    const testing_support::Ended ended =
        testing_support::runVolmiraSim({"run", (workDirectory / "sc\x01\xff.json").string(),
                                        "--out", (workDirectory / "out").string()});
    ASSERT_EQ(ended.status, sim::ExitStatus::done) << ended.said;
    // The terminal's summary: a line each, the names escaped as a refusal's are.
    EXPECT_NE(ended.out.find("\n  p\\x01,\"<l>\"\\n& "), std::string::npos) << ended.out;
    EXPECT_NE(ended.out.find("\n  car\\0two "), std::string::npos) << ended.out;

    EXPECT_RENDERS(workDirectory / "out/flight.svg");
    const nlohmann::json summary = nlohmann::json::parse(readFile("out/summary.json"));
    EXPECT_TRUE(summary.at("entities").contains("p\x01,\"<l>\"\n&"));
    // Every row of the track on a line of its own, the name one field.
    std::ifstream track(workDirectory / "out/track.csv");
    std::string line;
    int rows = 0;
    while (std::getline(track, line)) {
        if (line.find("p%01") != std::string::npos) {
            EXPECT_NE(line.find(",\"p%01,\"\"<l>\"\"%0A&\","), std::string::npos) << line;
            ++rows;
        }
    }
    EXPECT_GT(rows, 0);
}

} // namespace
