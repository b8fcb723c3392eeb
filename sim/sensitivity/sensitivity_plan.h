#pragma once
// The settings a sensitivity study runs the sweep under: the base, each
// assumption that bears on landings at either end of its studied range (in
// the order of host/world/assumptions.h), each reading's other value, and
// other frame rates.

#include "sim/assumptions/world_settings.h"

#include <string>
#include <vector>

namespace sim {

// One guess the study varies: a number over its studied range (its row's
// study column, around its default), or a choice among values: a reading's,
// or the frame rates.
struct StudiedGuess {
    std::string name; // as --assume names it
    double low = 0.0; // a number's range and its default, between them
    double middle = 0.0;
    double high = 0.0;
    // As --assume gives them: a reading's default first, the frame rates
    // ascending; empty for a number.
    std::vector<std::string> choices;
};

// The studied numbers in the order of host/world/assumptions.h, then the
// readings, then framesPerSecond.
std::vector<StudiedGuess> studiedGuesses();

struct StudySetting {
    std::string group; // the assumption, reading or "framesPerSecond" it varies; "base"
    std::string label; // a folder name: "base", "NAME-low", "NAME-high", "NAME-VALUE"
    std::string value; // the value it runs with, as --assume would give it
    WorldSettings settings;
};

// The base first, then per guess its variations, in studiedGuesses' order.
std::vector<StudySetting> planStudy(const WorldSettings& base);

} // namespace sim
