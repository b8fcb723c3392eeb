#include "autopilot/phase_monitor.h"

void runPhaseMonitor() {}
