// volmira-sim sweep --out DIR [the sweep's options] [SETTINGS]: many landings
// at every airstrip, judged by a scorecard.

#include "sim/commands/command.h"
#include "sim/commands/sweep_options.h"
#include "sim/sweep/sweep_runs.h"

#include <filesystem>
#include <memory>
#include <span>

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
        const std::span<const std::string_view> writes =
            resolved.shard ? std::span<const std::string_view>(sweepShardWrites) : sweepWrites;
        for (const std::string_view name : writes) {
            declared.writes.push_back({name});
        }
        return declared;
    }

    ExitStatus run(const std::filesystem::path& out) override {
        resolved.out = out;
        return runSweep(resolved, planned);
    }

    std::optional<Shard> shard() const override { return resolved.shard; }

    ExitStatus merge(const std::filesystem::path& out,
                     const std::vector<std::filesystem::path>& shards) override {
        resolved.out = out;
        return mergeSweep(resolved, planned, shards);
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
