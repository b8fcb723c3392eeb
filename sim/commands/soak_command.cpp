// volmira-sim soak [--seed S] [--seconds N] [--out DIR]: random scenarios with
// faults, invariants checked every frame.

#include "sim/checks/option_checks.h"
#include "sim/commands/command.h"
#include "sim/commands/shared_options.h"
#include "sim/soak/soak.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace sim {
namespace {

// The longest soak: a year of simulated time, some hours of the optimised
// build's wall time.
constexpr double longestSoak = 365.0 * 86400.0;

class SoakCommand final : public Command {
  public:
    void addOptions(Options& command) override {
        addSeed(command, options.seed, "the scenarios and faults");
        command.add("--seconds", options.seconds, "simulated seconds to run")
            .showDefault()
            .check(positiveUpTo(longestSoak));
        command
            .add("--out", options.out,
                 "the game's folder (default: volmira-soak-SEED in the temporary folder)")
            .check(notEmpty());
    }

    Declaration declare() override {
        if (options.out.empty()) {
            options.out = std::filesystem::temp_directory_path() /
                          ("volmira-soak-" + std::to_string(options.seed));
        }
        Declaration declared{"soak", options.out, {}, {}, {}, {}};
        for (const std::string_view name : soakWrites) {
            declared.writes.push_back({name, false});
        }
        return declared;
    }

    ExitStatus run(const std::filesystem::path& out) override {
        options.out = out;
        return runSoak(options);
    }

  private:
    SoakOptions options;
};

} // namespace

std::unique_ptr<Command> makeSoakCommand() { return std::make_unique<SoakCommand>(); }

} // namespace sim
