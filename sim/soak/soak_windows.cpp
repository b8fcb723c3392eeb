#include "sim/soak/soak.h"

namespace sim {

// The soak reads the plugin's own variables and the process's memory, which a
// Volmira.asi loaded as a module keeps to itself: it runs on Linux only.
SoakCommand addSoakCommand(CLI::App&) { return {}; }

} // namespace sim
