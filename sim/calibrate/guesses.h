#pragma once
// The guesses a recording can settle: the numbers of the world's assumptions
// that have a fitted range (host/world/assumptions.h), in the table's order,
// each with the range a fit may try, and the readings (named choices where
// the references leave a behaviour open).

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct NumberGuess {
    std::string_view name; // as in host/world/assumptions.h
    double low = 0.0;
    double high = 0.0;
    double defaultValue = 0.0;
};

struct ReadingGuess {
    std::string_view name;
    std::vector<std::string_view> choices; // the default first
};

std::span<const NumberGuess> numberGuesses();
std::vector<ReadingGuess> readingGuesses();

// One setting of the world: NAME=VALUE, as --assume takes it.
struct Setting {
    std::string name;
    std::string value;
};
using Settings = std::vector<Setting>;

} // namespace sim
