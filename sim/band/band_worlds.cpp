/*
 * Draws the worlds of a band from the studied guesses, and works out which guesses the user has
 * fixed. drawWorlds gives each world a fresh SplitMix64 seeded from the band's seed and the
 * world's index. It walks studiedGuesses in order and writes each unheld draw into the world's
 * settings through assume, as the text drawnText makes. heldGuesses gathers the names from
 * --assume, from --fps and from settings moved off their defaults, then keeps only those that are
 * studied guesses.
 */
#include "sim/band/band_worlds.h"

#include "host/world/definition.h"
#include "sim/sweep/split_mix.h"

#include <algorithm>
#include <cmath>

namespace sim {
namespace {

bool isHeld(const std::vector<std::string>& held, const std::string& name) {
    return std::find(held.begin(), held.end(), name) != held.end();
}

// A choice becomes its position: three choices and a unit of 0.7 give floor(2.1) = 2. A number
// maps units below 0.5 onto low..middle and the rest onto middle..high, so with low 1, middle 2
// and high 10, a unit of 0.75 gives 2 + 8 × 0.5 = 6.
double draw(const StudiedGuess& guess, double unit) {
    if (!guess.choices.empty()) {
        return std::floor(unit * static_cast<double>(guess.choices.size()));
    }
    return unit < 0.5 ? guess.low + (guess.middle - guess.low) * (unit * 2.0)
                      : guess.middle + (guess.high - guess.middle) * (unit * 2.0 - 1.0);
}

// The text before the first '='; a setting with no '=' is taken whole as its name.
std::string nameOf(const std::string& setting) { return setting.substr(0, setting.find('=')); }

} // namespace

BandDraw drawWorlds(const WorldSettings& base, const std::vector<std::string>& held, int worlds,
                    std::uint64_t seed) {
    const std::vector<StudiedGuess> guesses = studiedGuesses();
    BandDraw band;
    for (const StudiedGuess& guess : guesses) {
        if (!isHeld(held, guess.name)) {
            band.guesses.push_back(guess);
        }
    }
    for (int index = 0; index < worlds; ++index) {
        // Unsigned arithmetic wraps modulo 2^64, so any seed is accepted, and world i's stream
        // depends on nothing but seed and i.
        SplitMix64 random(seed * 1000003u + static_cast<std::uint64_t>(index));
        BandWorld world{index, base, {}};
        for (const StudiedGuess& guess : guesses) {
            // Drawn even when held, so that the guesses after it draw the same.
            const double drawn = draw(guess, random.unit());
            if (!isHeld(held, guess.name)) {
                world.drawn.push_back(drawn);
                assume(world.settings, guess.name + "=" + drawnText(guess, drawn));
            }
        }
        band.worlds.push_back(std::move(world));
    }
    return band;
}

std::string drawnText(const StudiedGuess& guess, double drawn) {
    // For a choice, `drawn` is the position that draw produced, so the cast indexes `choices`
    // directly.
    return guess.choices.empty() ? numberText(drawn)
                                 : guess.choices[static_cast<std::size_t>(drawn)];
}

std::vector<std::string> heldGuesses(const SettingsOptions& given, const WorldSettings& settings) {
    std::vector<std::string> named;
    for (const std::string& setting : given.assume) {
        named.push_back(nameOf(setting));
    }
    if (given.framesPerSecond) {
        named.emplace_back(world::frameRate.name);
    }
    // A setting moved from its default holds its guess just as an explicit --assume does.
    for (const std::string& setting : changedSettings(settings.definition)) {
        named.push_back(nameOf(setting));
    }
    std::vector<std::string> held;
    for (const StudiedGuess& guess : studiedGuesses()) {
        if (isHeld(named, guess.name)) {
            held.push_back(guess.name);
        }
    }
    return held;
}

} // namespace sim
