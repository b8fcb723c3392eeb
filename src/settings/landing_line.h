#pragma once
// Which landing the autopilot flies: a line "landing=NAME" in Volmira.ini after
// the key, NAME one of the modes of autopilot/landing_mode.h. Without one the
// default landing flies.

#include "autopilot/landing_mode.h"

#include <cstdio>

namespace settings {

// What the lines after the key said. `named` is false when no line names a
// landing; then nothing is logged and the default landing flies, as with a
// file that holds only the key. An unknown value flies the default too.
struct LandingLine {
    bool named = false;
    bool known = false;
    autopilot::LandingMode landing = autopilot::LandingMode::standard;
    // The value as written, cut to fit, for the log.
    char value[24] = {};
};

// Reads from where the key's read stopped to the end of the file: the first
// line whose name is "landing" (any case, spaces allowed around "=") decides.
// A null file names none.
LandingLine readLandingLine(std::FILE* configuration);

} // namespace settings
