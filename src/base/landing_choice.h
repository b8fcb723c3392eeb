#pragma once
// Which landing the autopilot flies: the game's pilot flying legs (the
// default), or the guided landing the plugin flies itself. Chosen by a line
// "landing=guided" in Volmira.ini after the key, read once at start-up.

#include <cstdio>

enum class Landing : int { standard = 0, guided = 1 };

extern Landing chosenLanding;

// What the lines after the key said. `named` is false when no line names a
// landing; then nothing is logged and the default landing flies, as with a
// file that holds only the key. An unknown value flies the default too.
struct LandingLine {
    bool named = false;
    bool known = false;
    Landing landing = Landing::standard;
    // The value as written, cut to fit, for the log.
    char value[24] = {};
};

// Reads from where the key's read stopped to the end of the file: the first
// line whose name is "landing" (any case, spaces allowed around "=") decides.
// A null file names none.
LandingLine readLandingLine(std::FILE* configuration);
