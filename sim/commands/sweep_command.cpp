// volmira-sim sweep --out DIR [the sweep's options] [SETTINGS]: many landings
// at every airstrip, judged by a scorecard. --model all sweeps every plane of
// the game, each into a folder of its name.

#include "sim/checks/input_error.h"
#include "sim/commands/command.h"
#include "sim/commands/sweep_options.h"
#include "sim/sweep/sweep_runs.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace sim {
namespace {

constexpr std::string_view everyPlane = "all";

// declare plans the runs into `planned`, as one plan or one per fleet plane. run and merge use
// those plans, so declare must come first.
class SweepCommand final : public Command {
  public:
    void addOptions(Options& command) override { addSweepOptions(command, sweep, settings); }

    Declaration declare() override {
        resolved = withSettings(sweep, settings);
        Declaration declared{
            "sweep", resolved.out, {}, {resolved.ground, resolved.assumptionsFile}, {}, {}};
        // Made absolute so the planned runs' folders do not depend on the working directory.
        const std::filesystem::path out = std::filesystem::absolute(resolved.out);
        // A single model gets one plan under out/runs, and the file list a shard writes when
        // sharded.
        if (resolved.model != everyPlane) {
            planned.push_back(planSweepRuns(resolved, out / "runs"));
            const std::span<const std::string_view> writes =
                resolved.shard ? std::span<const std::string_view>(sweepShardWrites) : sweepWrites;
            for (const std::string_view name : writes) {
                declared.writes.push_back({name});
            }
            return declared;
        }
        // A merge knows one sweep's files: the fleet is sharded a model at a time.
        if (resolved.shard) {
            throw InputError("--shard with --model all: shard one model at a time");
        }
        // `planned[i]` belongs to `models[i]`, since both are filled in this same order.
        models = world::fleetPlaneNames();
        for (const std::string& model : models) {
            SweepOptions one = resolved;
            one.model = model;
            planned.push_back(planSweepRuns(one, out / model / "runs", false));
            declared.writes.push_back({model});
        }
        return declared;
    }

    ExitStatus run(const std::filesystem::path& out) override {
        // No models means a single-model sweep: one plan, run into `out` itself.
        if (models.empty()) {
            resolved.out = out;
            return runSweep(resolved, planned.front());
        }
        ExitStatus status = ExitStatus::done;
        // Each plane runs into out/MODEL. A plane with no runs is skipped with a note, and a
        // failing plane sets the outcome status without stopping the rest.
        for (std::size_t i = 0; i < models.size(); ++i) {
            SweepOptions one = resolved;
            one.model = models[i];
            one.out = out / models[i];
            std::printf("\n%s\n", models[i].c_str());
            if (planned[i].plan.empty()) {
                std::printf("  (too wide for every airstrip asked for: nothing to land)\n");
                continue;
            }
            std::filesystem::create_directories(one.out);
            if (runSweep(one, planned[i]) != ExitStatus::done) {
                status = ExitStatus::outcome;
            }
        }
        return status;
    }

    std::optional<Shard> shard() const override { return resolved.shard; }

    ExitStatus merge(const std::filesystem::path& out,
                     const std::vector<std::filesystem::path>& shards) override {
        resolved.out = out;
        return mergeSweep(resolved, planned.front(), shards);
    }

  private:
    SweepOptions sweep;
    SweepOptions resolved;
    std::vector<std::string> models; // --model all: every plane of the game
    std::vector<PlannedSweep> planned;
    SettingsOptions settings;
};

} // namespace

std::unique_ptr<Command> makeSweepCommand() { return std::make_unique<SweepCommand>(); }

} // namespace sim
