// No soak on Windows (soakAvailable): the table of commands leaves it out there.

#include "sim/soak/soak.h"

namespace sim {

bool soakAvailable() { return false; }

ExitStatus runSoak(const SoakOptions&) { return ExitStatus::outcome; }

} // namespace sim
