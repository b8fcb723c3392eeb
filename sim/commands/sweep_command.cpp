// volmira-sim sweep --out DIR [the sweep's options] [SETTINGS]: many landings
// at every airstrip, judged by a scorecard.

#include "sim/commands/command.h"
#include "sim/commands/sweep_options.h"

#include <memory>

namespace sim {
namespace {

class SweepCommand final : public Command {
  public:
    void addOptions(Options& command) override { addSweepOptions(command, sweep, settings); }

    ExitStatus run() override { return runSweep(withSettings(sweep, settings)); }

  private:
    SweepOptions sweep;
    SettingsOptions settings;
};

} // namespace

std::unique_ptr<Command> makeSweepCommand() { return std::make_unique<SweepCommand>(); }

} // namespace sim
