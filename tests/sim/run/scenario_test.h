#pragma once
// Runs a scenario through the simulator in the test's scratch folder and reads
// back what it wrote.

#include "tests/support/plugin_fixture.h"

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sim_testing {

// The repository's scenarios/ folder.
std::filesystem::path exampleScenarios();

// How natives.trace writes a slot holding `value`.
std::string slotText(std::uint64_t value);

class ScenarioTest : public testing_support::PluginTest {
  protected:
    // Runs the scenario given as JSON text, or the example scenario of that file name.
    void runText(const std::string& json);
    void runExample(const std::string& name);

    std::filesystem::path out() const { return workDirectory / "out"; }
    std::vector<std::string> lines(const std::string& file) const;
    std::vector<std::string> logLines() const { return lines("Volmira.log"); }
    // The log lines that are one of `texts`, in order.
    std::vector<std::string> logLinesAmong(const std::vector<std::string>& texts) const;
    // Each trace line split into its tab-separated columns: frame, hash, name, slots.
    std::vector<std::vector<std::string>> trace() const;
    const nlohmann::ordered_json& entity(const std::string& name) const;
    std::string handleOf(const std::string& name) const;
    double distanceBetween(const std::string& a, const std::string& b) const;

    nlohmann::ordered_json summary;
};

} // namespace sim_testing
