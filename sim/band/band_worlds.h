#pragma once
// The worlds of a band: in each, every studied guess drawn at once, a number
// within its studied range and a reading or the frame rate among its values.

#include "sim/assumptions/settings_options.h"
#include "sim/assumptions/world_settings.h"
#include "sim/sensitivity/sensitivity_plan.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

struct BandWorld {
    int index = 0;
    WorldSettings settings;
    std::vector<double> drawn; // per drawn guess: a number's value, a choice's position
};

struct BandDraw {
    std::vector<StudiedGuess>
        guesses; // the studied guesses drawn, in their order; held ones left out
    std::vector<BandWorld> worlds;
};

// `worlds` worlds, each `base` with every studied guess not in `held` drawn
// afresh. A number is drawn uniformly on either side of its default, half the
// worlds on each, so that the default stays the middle of what is drawn
// however lopsided the range; a choice is drawn with equal chances. World i's
// draws depend on `seed` and i alone, so a larger band begins with a smaller
// one's worlds, and holding one guess leaves every other guess's draws as
// they were.
BandDraw drawWorlds(const WorldSettings& base, const std::vector<std::string>& held, int worlds,
                    std::uint64_t seed);

// A drawn value as --assume gives it.
std::string drawnText(const StudiedGuess& guess, double drawn);

// The studied guesses the user fixed, held in every world instead of drawn:
// those named by --assume or --fps, and those the settings move from their
// default (an --assumptions file of every name, such as a sweep's, holds only
// what it changes). In studiedGuesses' order.
std::vector<std::string> heldGuesses(const SettingsOptions& given, const WorldSettings& settings);

} // namespace sim
