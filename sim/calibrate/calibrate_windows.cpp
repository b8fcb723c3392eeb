// The search runs its world runs in forked processes and links NLopt, which
// the Windows build has neither of: calibrate there says so.

#include "sim/calibrate/calibrate.h"

#include <stdexcept>

namespace sim {

ExitStatus calibrateRecordings(const std::vector<std::filesystem::path>&,
                               const std::filesystem::path&) {
    throw std::invalid_argument("calibrate runs on Linux only; compare runs here");
}

} // namespace sim
