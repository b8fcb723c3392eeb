#include "sim/soak/soak.h"

namespace sim {

bool soakAvailable() { return false; }

ExitStatus runSoak(const SoakOptions&) { return ExitStatus::outcome; }

} // namespace sim
