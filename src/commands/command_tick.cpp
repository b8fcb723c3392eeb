#include "commands/command_tick.h"

#include "autopilot/phase_monitor.h"

void commandTick() { runPhaseMonitor(); }
