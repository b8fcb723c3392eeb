#pragma once

// The script entry the hook runs on its fibre; never returns.
void scriptMain();

// One command tick per frame, forever.
[[noreturn]] void scriptLoop();
