#pragma once
// What a world is made with and keeps for its whole life: the guesses it runs
// on and how many frames it steps a simulated second. Two worlds made with
// different definitions never see each other's.

#include "host/stand_in.h"
#include "host/world/assumptions.h"

#include <array>
#include <string_view>

namespace world {

struct Definition {
    Assumptions assumptions;
    int framesPerSecond = host::defaultFramesPerSecond;

    double frameSeconds() const { return 1.0 / static_cast<double>(framesPerSecond); }
};

// A whole number a world is made with beside its guesses, set by name as they
// are (NAME=VALUE, a settings file) and studied at a few values of its own: a
// row like assumptions.h's, kept here because it is the definition's, not the
// guesses'. docs/natives.md lists it after them.
struct WholeNumberSetting {
    std::string_view name;
    int defaultValue;
    int lowest;
    int highest;
    std::array<int, 3> studied; // the study runs each; the band draws among them
    int Definition::*field;
    std::string_view counts; // what the number counts, for a refusal
};

// The frame rate: the game runs at whatever the player's machine manages, 30
// on a console and 144 on a fast screen; the range keeps a frame's step and
// the plugin's waits sound.
inline constexpr WholeNumberSetting frameRate{"framesPerSecond",
                                              host::defaultFramesPerSecond,
                                              10,
                                              240,
                                              {30, 60, 144},
                                              &Definition::framesPerSecond,
                                              "frames a second"};
inline constexpr std::array<WholeNumberSetting, 1> wholeNumberSettings{frameRate};

} // namespace world
