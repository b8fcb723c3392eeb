// calibrate's search runs its world runs in forked processes and links NLopt,
// which the Windows build has neither of: there the command does not exist.

#include "sim/commands/command.h"

#include <memory>

namespace sim {

bool calibrateAvailable() { return false; }

std::unique_ptr<Command> makeCalibrateCommand() { return nullptr; }

} // namespace sim
