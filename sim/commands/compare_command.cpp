// volmira-sim compare RECORDING --out DIR [SETTINGS]: a recording from the
// game held against the world flown from its start.

#include "sim/assumptions/settings_options.h"
#include "sim/checks/path_checks.h"
#include "sim/commands/command.h"
#include "sim/commands/shared_options.h"
#include "sim/compare/compare.h"
#include "sim/recording/recording_file.h"

#include <filesystem>
#include <memory>

namespace sim {
namespace {

class CompareCommand final : public Command {
  public:
    void addOptions(Options& command) override {
        addRecording(command, file);
        addOutFolder(command, out);
        addSettingsOptions(command, settings);
    }

    ExitStatus run() override {
        const WorldSettings resolved = resolveSettings(settings);
        checkOutputFolder(out);
        try {
            return compareRecording(file, std::filesystem::absolute(out), resolved,
                                    settings.framesPerSecond.has_value(), settings.file);
        } catch (const RecordingError& error) {
            throw error.naming(file);
        }
    }

  private:
    std::filesystem::path file;
    std::filesystem::path out;
    SettingsOptions settings;
};

} // namespace

std::unique_ptr<Command> makeCompareCommand() { return std::make_unique<CompareCommand>(); }

} // namespace sim
