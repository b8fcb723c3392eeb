#include "sim/soak/soak.h"

namespace sim {

bool soakAvailable() { return false; }

int runSoak(const SoakOptions&) { return 1; }

} // namespace sim
