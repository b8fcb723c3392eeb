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
#include <string_view>

namespace sim {
namespace {

class CompareCommand final : public Command {
  public:
    void addOptions(Options& command) override {
        addRecording(command, file);
        addOutFolder(command, out);
        addSettingsOptions(command, settings, "the recording's own rate");
    }

    Declaration declare() override {
        // The settings are resolved and the output folder checked before the recording is opened.
        // startComparison is told whether a frame rate was given, because without one the
        // recording's own rate is used.
        const WorldSettings resolved = resolveSettings(settings);
        checkOutputFolder(out);
        try {
            start = startComparison(file, resolved, settings.framesPerSecond.has_value());
        } catch (const RecordingError& error) {
            // The rethrow adds the recording's path to the message.
            throw error.naming(file);
        }
        // The reads are the recording and the settings file. Every name in compareWrites is
        // declared as written and listed.
        Declaration declared{"compare", out, {}, {file, settings.file}, {}, {}};
        for (const std::string_view name : compareWrites) {
            declared.writes.push_back({name});
        }
        return declared;
    }

    ExitStatus run(const std::filesystem::path& folder) override {
        // This flies from the start that declare() prepared.
        return compareRecording(start, folder);
    }

  private:
    std::filesystem::path file;
    std::filesystem::path out;
    SettingsOptions settings;
    ComparisonStart start;
};

} // namespace

std::unique_ptr<Command> makeCompareCommand() { return std::make_unique<CompareCommand>(); }

} // namespace sim
