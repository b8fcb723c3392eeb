#pragma once
// The world's guesses and frame rate for one run, set by name from the command
// line (NAME=VALUE) or a JSON file, and written back out in the same form: a
// number's text reads back to the very same double, so settings cross to a
// child process or a file and back unchanged.

#include "host/world/definition.h"
#include "sim/checks/input_error.h"

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// What the world is made with, and whether the frame rate was asked for: the
// world never needs to know who chose its rate, so the flag stays out of it.
struct WorldSettings {
    world::Definition definition;
    // Set by --fps, --assume or a settings file: it then wins over a
    // scenario's own rate.
    bool framesPerSecondChosen = false;
    // The landing a settings file says it was flown with ("landing", as a
    // sweep's assumptions.json or a run's summary.json gives it); the
    // commands that fly landings hold it against --landing.
    std::optional<std::string> landing;
};

// A setting refused: its message is one line naming it and listing every name.
class SettingError : public InputError {
  public:
    using InputError::InputError;
};

// "NAME=VALUE": a number within the name's range, or a reading's value name.
void assume(WorldSettings& settings, std::string_view setting);
// A JSON object of the same names (numbers for numbers and whole numbers,
// value names for readings); `source` names it in errors.
void assumeJson(WorldSettings& settings, const std::string& text, const std::string& source);
void assumeFile(WorldSettings& settings, const std::filesystem::path& file);
void setFramesPerSecond(WorldSettings& settings, std::string_view text);

// Every name with its value, the whole numbers first: what assumeJson reads back.
nlohmann::ordered_json describeSettings(const world::Definition& settings);
// The settings away from the defaults as "NAME=VALUE", the whole numbers first.
std::vector<std::string> changedSettings(const world::Definition& settings);

// A number as settings write it: the shortest text that reads back to the
// identical double.
std::string numberText(double value);
// The whole of `text` as a number, or nothing; the reverse of numberText.
std::optional<double> numberFrom(std::string_view text);

} // namespace sim
