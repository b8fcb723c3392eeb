#pragma once
// Volmira.ini, read in this room: at start-up into one value, the control key
// and the landing a landing started flies; at each press on foot, the recorder
// build's trial (trial_line.h). The file holds the key first (control_key.h),
// then lines "name=value" (landing_line.h and trial_line.h say how each is found).
//
// Adding a line: its field here, its reader in this room, its read in
// settings.cpp; the script hands the field down to what needs it.

#include "autopilot/landing_mode.h"
#include "settings/landing_line.h"

namespace settings {

struct Settings {
    int controlKey = 0;
    // The landing line as written, for the start-up log; its mode is the landing flown.
    LandingLine landing;
};

// The settings as Volmira.ini gives them now. A file that is missing or holds
// no key keeps `lastKey`, the key an earlier start of the script read.
Settings readSettings(int lastKey);

// Writes what the settings chose to the log: the key, and the landing when a
// line names one (a file that names none logs no more than one with the key alone).
void logSettings(const Settings& read);

} // namespace settings
