#pragma once

#include "autopilot/landing_mode.h"

namespace commands {

// Runs once per frame: polls the control key, runs at most one command, and
// always ends with one frame of the landing under way. `controlKey` and
// `landing`, the mode a landing started now flies, are what the script read
// from Volmira.ini at start-up.
void commandTick(int controlKey, autopilot::LandingMode landing);

} // namespace commands
