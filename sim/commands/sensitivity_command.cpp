// volmira-sim sensitivity --out DIR [the sweep's options] [--keep-runs]
// [SETTINGS]: the sweep once per setting of the study; its settings are the base.

#include "sim/commands/command.h"
#include "sim/commands/sweep_options.h"
#include "sim/sensitivity/sensitivity.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace sim {
namespace {

// addOptions fills `study` and `settings`, and declare merges them into `resolved`. run and merge
// use `resolved` after pointing its out at the folder they are given.
class SensitivityCommand final : public Command {
  public:
    void addOptions(Options& command) override {
        addSweepOptions(command, study, settings);
        // Set before the flag binds it, so --keep-runs defaults to off.
        study.keepRuns = false;
        command.flag("--keep-runs", study.keepRuns,
                     "keep every run's folder in DIR/settings/LABEL/runs (hundreds of MB)");
    }

    Declaration declare() override {
        resolved = withSettings(study, settings);
        checkSensitivity(resolved);
        Declaration declared{
            "sensitivity", resolved.out, {}, {resolved.ground, resolved.assumptionsFile}, {}, {}};
        // A shard declares its own list of files instead of the whole study's.
        const std::span<const std::string_view> writes =
            resolved.shard ? std::span<const std::string_view>(sensitivityShardWrites)
                           : sensitivityWrites;
        for (const std::string_view name : writes) {
            // Only the "settings" entry can be false, and only when runs are neither kept nor
            // sharded.
            declared.writes.push_back(
                {name, name != "settings" || resolved.keepRuns || resolved.shard});
        }
        return declared;
    }

    ExitStatus run(const std::filesystem::path& out) override {
        // The folder given here replaces the --out resolved in declare.
        resolved.out = out;
        return runSensitivity(resolved);
    }

    std::optional<Shard> shard() const override { return resolved.shard; }

    ExitStatus merge(const std::filesystem::path& out,
                     const std::vector<std::filesystem::path>& shards) override {
        resolved.out = out;
        return mergeSensitivity(resolved, shards);
    }

  private:
    SweepOptions resolved;
    SweepOptions study;
    SettingsOptions settings;
};

} // namespace

std::unique_ptr<Command> makeSensitivityCommand() { return std::make_unique<SensitivityCommand>(); }

} // namespace sim
