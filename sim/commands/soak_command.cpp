// volmira-sim soak [--seed S] [--seconds N] [--out DIR]: random scenarios with
// faults, invariants checked every frame.

#include "sim/checks/option_checks.h"
#include "sim/commands/command.h"
#include "sim/soak/soak.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace sim {
namespace {

// The longest soak: a year of simulated time, some hours of the optimised
// build's wall time.
constexpr double longestSoak = 365.0 * 86400.0;

class SoakCommand final : public Command {
  public:
    void addOptions(Options& command) override {
        command.add("--seed", options.seed, "seed of the scenarios and faults")
            .showDefault()
            .check(wholeNumber(0, std::numeric_limits<std::uint64_t>::max()));
        command.add("--seconds", options.seconds, "simulated seconds to run")
            .showDefault()
            .check(positiveUpTo(longestSoak));
        command
            .add("--out", options.out,
                 "the game's folder (default: volmira-soak-SEED in the temporary folder)")
            .check(notEmpty());
    }

    ExitStatus run() override { return runSoak(options); }

  private:
    SoakOptions options;
};

} // namespace

std::unique_ptr<Command> makeSoakCommand() { return std::make_unique<SoakCommand>(); }

} // namespace sim
