/*
 * Lists the guesses a sensitivity study varies and expands them into the settings it runs.
 * studiedGuesses reads the world's assumption tables: numbers that have a study range, every
 * reading with its values, and the whole-number settings with their studied values. planStudy
 * turns each guess into copies of the base settings, each changed through assume, with the base
 * first.
 */
#include "sim/sensitivity/sensitivity_plan.h"

#include "host/world/assumptions.h"
#include "host/world/definition.h"

namespace sim {
namespace {

// Copies the whole base and applies "name=value", the same text --assume takes, so a variation
// differs from the base in that one setting; its group is the guess's name.
StudySetting varied(const WorldSettings& base, const std::string& name, const std::string& value,
                    const std::string& label) {
    StudySetting setting{name, label, value, base};
    assume(setting.settings, name + "=" + value);
    return setting;
}

} // namespace

std::vector<StudiedGuess> studiedGuesses() {
    std::vector<StudiedGuess> guesses;
    for (const world::NumberAssumption& number : world::numberAssumptions()) {
        // Numbers without a study range are left out; middle takes the default.
        if (number.study.given) {
            guesses.push_back({std::string(number.name),
                               number.study.low,
                               number.defaultValue,
                               number.study.high,
                               {}});
        }
    }
    for (const world::ReadingAssumption& reading : world::readingAssumptions()) {
        // Readings and whole-number settings have no range, so low, middle and high stay 0 and the
        // choices carry the values instead.
        guesses.push_back({std::string(reading.name), 0.0, 0.0, 0.0, {}});
        for (const std::string_view value : reading.values) {
            guesses.back().choices.emplace_back(value);
        }
    }
    for (const world::WholeNumberSetting& whole : world::wholeNumberSettings) {
        guesses.push_back({std::string(whole.name), 0.0, 0.0, 0.0, {}});
        for (const int value : whole.studied) {
            guesses.back().choices.push_back(std::to_string(value));
        }
    }
    return guesses;
}

std::vector<StudySetting> planStudy(const WorldSettings& base) {
    // The base's changed settings are taken once and compared against each choice's.
    std::vector<StudySetting> study{{"base", "base", "", base}};
    const std::vector<std::string> inBase = changedSettings(base.definition);
    for (const StudiedGuess& guess : studiedGuesses()) {
        // An empty choices list marks a number: it gets exactly two settings, its low and its high
        // end, and no setting at its middle.
        if (guess.choices.empty()) {
            study.push_back(varied(base, guess.name, numberText(guess.low), guess.name + "-low"));
            study.push_back(varied(base, guess.name, numberText(guess.high), guess.name + "-high"));
            continue;
        }
        for (const std::string& value : guess.choices) {
            StudySetting setting = varied(base, guess.name, value, guess.name + "-" + value);
            // The base's own choice would only run the base again.
            if (changedSettings(setting.settings.definition) != inBase) {
                study.push_back(std::move(setting));
            }
        }
    }
    return study;
}

} // namespace sim
