#pragma once

namespace autopilot {

// Advances the default landing under way, if any, by at most one phase.
void runPhaseMonitor();

} // namespace autopilot
