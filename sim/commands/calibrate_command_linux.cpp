// volmira-sim calibrate RECORDING [RECORDING ...] --out DIR: the world's
// landing guesses fitted to recordings from the game.

#include "sim/calibrate/calibrate.h"
#include "sim/checks/option_checks.h"
#include "sim/commands/command.h"
#include "sim/commands/shared_options.h"
#include "sim/process/child_pool.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

namespace sim {
namespace {

// Recordings are read in declare() and only fitted in run(), so the same loaded data crosses from
// one call to the other.
class CalibrateCommand final : public Command {
  public:
    void addOptions(Options& command) override {
        command.add("RECORDINGS", files, "the recordings (Volmira.vrec)")
            .required()
            .check(notEmpty());
        addOutFolder(command, out);
        addJobs(command, jobs);
    }

    Declaration declare() override {
        // Loading happens while declaring, so anything loading refuses stops the line before the
        // output folder is claimed.
        recordings = loadCalibrationRecordings(files);
        // --jobs caps the child processes the fit may run at once; the int is cast to size_t here.
        limitChildren(static_cast<std::size_t>(jobs));
        // The command writes assumptions.json and calibration.md, both listed once written, and it
        // reads the recording files.
        return {"calibrate",
                out,
                {{"assumptions.json"}, {"calibration.md"}},
                std::vector<std::filesystem::path>(files.begin(), files.end()),
                {},
                {}};
    }

    ExitStatus run(const std::filesystem::path& folder) override {
        for (const FitRecording& recording : recordings) {
            // Only recordings whose tornNote is not empty print a line, and they print it before
            // the fit starts.
            if (!recording.tornNote.empty()) {
                std::printf("%s\n", recording.tornNote.c_str());
            }
        }
        return calibrateRecordings(recordings, folder);
    }

  private:
    std::vector<FitRecording> recordings;
    int jobs = 0;
    std::vector<std::filesystem::path> files;
    std::filesystem::path out;
};

} // namespace

// Returning true puts calibrate in the command table on this build.
bool calibrateAvailable() { return true; }

std::unique_ptr<Command> makeCalibrateCommand() { return std::make_unique<CalibrateCommand>(); }

} // namespace sim
