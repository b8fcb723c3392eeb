// volmira-sim calibrate RECORDING [RECORDING ...] --out DIR: the world's
// landing guesses fitted to recordings from the game.

#include "sim/calibrate/calibrate.h"
#include "sim/checks/option_checks.h"
#include "sim/checks/path_checks.h"
#include "sim/commands/command.h"
#include "sim/commands/shared_options.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace sim {
namespace {

class CalibrateCommand final : public Command {
  public:
    void addOptions(Options& command) override {
        command.add("RECORDINGS", files, "the recordings (Volmira.vrec)")
            .required()
            .check(notEmpty());
        addOutFolder(command, out);
    }

    ExitStatus run() override {
        checkOutputFolder(out);
        return calibrateRecordings(files, std::filesystem::absolute(out));
    }

  private:
    std::vector<std::filesystem::path> files;
    std::filesystem::path out;
};

} // namespace

std::unique_ptr<Command> makeCalibrateCommand() { return std::make_unique<CalibrateCommand>(); }

} // namespace sim
