#pragma once
// What a world is made with and keeps for its whole life: the guesses it runs
// on and how many frames it steps a simulated second. Two worlds made with
// different definitions never see each other's.

#include "host/stand_in.h"
#include "host/world/assumptions.h"

namespace world {

struct Definition {
    Assumptions assumptions;
    int framesPerSecond = host::defaultFramesPerSecond;

    double frameSeconds() const { return 1.0 / static_cast<double>(framesPerSecond); }
};

} // namespace world
