#pragma once

#include "settings/settings.h"

// The script entry the hook runs on its fibre; never returns.
void scriptMain();

// One command tick per frame, forever.
[[noreturn]] void scriptLoop();

// The settings the script read when it last started: what the ticks use.
const settings::Settings& startUpSettings();
