// volmira-sim replay RECORDING --out DIR [--plugin MODULE]: today's plugin
// against a recording, to the first call that differs.

#include "sim/checks/path_checks.h"
#include "sim/commands/command.h"
#include "sim/commands/shared_options.h"
#include "sim/outputs/run_folder.h"
#include "sim/process/plugin_loader.h"
#include "sim/recording/recording_file.h"
#include "sim/replay/replay.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace sim {
namespace {

class ReplayCommand final : public Command {
  public:
    void addOptions(Options& command) override {
        addRecording(command, file);
        addOutFolder(command, out);
        addPluginOption(command, plugin);
    }

    Declaration declare() override {
        try {
            recording = readRecording(file);
        } catch (const RecordingError& error) {
            throw error.naming(file);
        }
        checkOutputFolder(out);
        module = checkedPlugin(plugin);
        // A player's report folder holds the recording (Volmira.vrec) beside the
        // Volmira.ini and Volmira.log a replay writes: it is refused as an --out.
        Declaration declared{"replay", out, {}, {file}, {}, module};
        for (const std::string_view name : runFolderFiles()) {
            declared.writes.push_back({name, false});
        }
        return declared;
    }

    ExitStatus run(const std::filesystem::path& folder) override {
        if (const std::string note = tornBlockNote(file, recording); !note.empty()) {
            std::printf("%s\n", note.c_str());
        }
        const ExitStatus status = replayRecording(recording, folder, module);
        if (status == ExitStatus::done) {
            std::printf("%s: the plugin did all that was recorded (%zu events)\n",
                        file.string().c_str(), recording.events.size());
        }
        return status;
    }

  private:
    std::filesystem::path file;
    std::filesystem::path out;
    std::filesystem::path plugin;
    Recording recording;
    std::filesystem::path module;
};

} // namespace

std::unique_ptr<Command> makeReplayCommand() { return std::make_unique<ReplayCommand>(); }

} // namespace sim
