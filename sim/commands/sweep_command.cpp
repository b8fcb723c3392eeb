// volmira-sim sweep --out DIR [the sweep's options] [SETTINGS]: many landings
// at every airstrip, judged by a scorecard.

#include "sim/commands/command.h"
#include "sim/commands/sweep_options.h"
#include "sim/sweep/sweep_runs.h"

#include <filesystem>
#include <memory>

namespace sim {
namespace {

class SweepCommand final : public Command {
  public:
    void addOptions(Options& command) override { addSweepOptions(command, sweep, settings); }

    Declaration declare() override {
        resolved = withSettings(sweep, settings);
        planned = planSweepRuns(resolved, std::filesystem::absolute(resolved.out) / "runs");
        Declaration declared{
            "sweep", resolved.out, {}, {resolved.ground, resolved.assumptionsFile}, {}, {}};
        for (const std::string_view name : sweepWrites) {
            declared.writes.push_back({name});
        }
        return declared;
    }

    ExitStatus run(const std::filesystem::path& out) override {
        resolved.out = out;
        return runSweep(resolved, planned);
    }

  private:
    SweepOptions sweep;
    SweepOptions resolved;
    PlannedSweep planned;
    SettingsOptions settings;
};

} // namespace

std::unique_ptr<Command> makeSweepCommand() { return std::make_unique<SweepCommand>(); }

} // namespace sim
