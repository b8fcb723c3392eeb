/*
 * Helpers for the scenario tests. Each run goes through sim::runScenario with out() as its output
 * folder, and the returned summary JSON is kept in summary; the readers then load the files the
 * run wrote there (Volmira.log, screen.txt, natives.trace) line by line. Readers are meaningful
 * only after a run: a missing file reads as no lines, and while summary is still null, entity()
 * throws from at().
 */
#include "tests/sim/run/scenario_test.h"

#include "sim/run/run.h"
#include "sim/scenario/scenario.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace sim_testing {

std::filesystem::path exampleScenarios() {
    return std::filesystem::path(VOLMIRA_SOURCE_DIR) / "scenarios";
}

std::string slotText(std::uint64_t value) {
    char text[24];
    // "%016llX" pads to 16 uppercase hex digits. For example, 5 gives "0x0000000000000005"; the 18
    // characters plus the terminator fit in 24 bytes.
    std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(value));
    return text;
}

void ScenarioTest::runText(const std::string& json) {
    summary = sim::runScenario(sim::parseScenario(json, "test.json"), out());
}

void ScenarioTest::runExample(const std::string& name) {
    summary = sim::runScenario(sim::loadScenario(exampleScenarios() / name), out());
}

std::vector<std::string> ScenarioTest::lines(const std::string& file) const {
    std::vector<std::string> result;
    std::ifstream input(out() / file);
    // A file that cannot be opened fails the first getline, so the result is empty rather than an
    // error.
    for (std::string line; std::getline(input, line);) {
        result.push_back(line);
    }
    return result;
}

std::vector<std::string> ScenarioTest::logLinesAmong(const std::vector<std::string>& texts) const {
    std::vector<std::string> result;
    for (const std::string& line : logLines()) {
        if (std::find(texts.begin(), texts.end(), line) != texts.end()) {
            result.push_back(line);
        }
    }
    return result;
}

std::vector<std::vector<std::string>> ScenarioTest::trace() const {
    std::vector<std::vector<std::string>> calls;
    for (const std::string& line : lines("natives.trace")) {
        std::vector<std::string> columns;
        std::istringstream fields(line);
        // Splitting on tabs keeps an empty column between two adjacent tabs, while a trailing tab
        // adds no column.
        for (std::string column; std::getline(fields, column, '\t');) {
            columns.push_back(column);
        }
        calls.push_back(std::move(columns));
    }
    return calls;
}

const nlohmann::ordered_json& ScenarioTest::entity(const std::string& name) const {
    return summary.at("entities").at(name);
}

std::string ScenarioTest::handleOf(const std::string& name) const {
    return std::to_string(entity(name).at("handle").get<unsigned>());
}

double ScenarioTest::distanceBetween(const std::string& a, const std::string& b) const {
    const auto& p = entity(a).at("position");
    const auto& q = entity(b).at("position");
    // Only x and y are used, so the result is the distance on the ground plane.
    return std::hypot(p[0].get<double>() - q[0].get<double>(),
                      p[1].get<double>() - q[1].get<double>());
}

} // namespace sim_testing
