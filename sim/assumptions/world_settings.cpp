/*
 * Reads the world's settings from --assume NAME=VALUE text and from JSON files, looking each name
 * up in three tables: readings (a choice among named values), numbers (doubles with a range) and
 * whole numbers (int fields of the Definition). Each setter checks the value and writes it through
 * the table entry's member pointer or set function. An unknown name is refused with suggestions
 * drawn from all three tables. describeSettings and changedSettings walk the same tables back out,
 * and numberText and numberFrom turn numbers into text and back.
 */
#include "sim/assumptions/world_settings.h"

#include "sim/checks/json_text.h"
#include "sim/checks/path_checks.h"
#include "sim/checks/short_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sim {
namespace {

[[noreturn]] void refuse(const std::string& what) { throw SettingError(what); }

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& character : lower) {
        // Only ASCII letters are folded; other bytes stay as they are.
        if (character >= 'A' && character <= 'Z') {
            character = static_cast<char>(character - 'A' + 'a');
        }
    }
    return lower;
}

// The names a mistyped `name` may have meant: those that hold it, else those
// that start with the most of it (four letters at least); a few at most, so
// that the refusal stays short. The whole list is in docs/natives.md and in
// any run's summary.json.
[[noreturn]] void refuseUnknownName(const std::string& what, std::string_view name) {
    std::vector<std::string> names;
    for (const world::NumberAssumption& number : world::numberAssumptions()) {
        names.emplace_back(number.name);
    }
    for (const world::ReadingAssumption& reading : world::readingAssumptions()) {
        names.emplace_back(reading.name);
    }
    for (const world::WholeNumberSetting& whole : world::wholeNumberSettings) {
        names.emplace_back(whole.name);
    }
    const std::string wanted = lowerCase(name);
    // A candidate that contains the typed name scores npos, the largest size_t, so it outranks any
    // prefix match. Example: typed "gear" against "spawnGear" scores npos. Other candidates score
    // the length of their common start.
    const auto sharedStart = [&wanted](const std::string& candidate) {
        const std::string lower = lowerCase(candidate);
        // An empty name would be found in every candidate, so it is scored by prefix instead.
        if (!wanted.empty() && lower.find(wanted) != std::string::npos) {
            return std::string::npos;
        }
        std::size_t shared = 0;
        while (shared < lower.size() && shared < wanted.size() && lower[shared] == wanted[shared]) {
            ++shared;
        }
        return shared;
    };
    // best starts at 4, so only candidates sharing exactly the best score, at least four letters,
    // are shown. A three-letter typo such as "abc" gets no suggestions.
    std::size_t best = 4;
    for (const std::string& candidate : names) {
        best = std::max(best, sharedStart(candidate));
    }
    std::string alike;
    int shown = 0;
    for (const std::string& candidate : names) {
        // At most four are shown, in table order: numbers, then readings, then whole numbers.
        if (sharedStart(candidate) == best && shown < 4) {
            alike += (shown++ == 0 ? "" : ", ") + candidate;
        }
    }
    refuse(what + ": unknown name" + (alike.empty() ? "" : " (names like it: " + alike + ")") +
           "; every name is in docs/natives.md's table of assumptions");
}

// Text from the user as it may appear in a one-line message: control bytes
// (a newline, a NUL that would end the message early) shown as '?'.
std::string printable(std::string_view text) {
    std::string shown(text);
    for (char& character : shown) {
        const auto byte = static_cast<unsigned char>(character);
        // Bytes below 0x20 and DEL become '?'; bytes from 0x80 up are kept.
        if (byte < 0x20 || byte == 0x7f) {
            character = '?';
        }
    }
    return shown;
}

const world::NumberAssumption* findNumber(std::string_view name) {
    for (const world::NumberAssumption& number : world::numberAssumptions()) {
        if (number.name == name) {
            return &number;
        }
    }
    return nullptr;
}

const world::WholeNumberSetting* findWholeNumber(std::string_view name) {
    for (const world::WholeNumberSetting& whole : world::wholeNumberSettings) {
        if (whole.name == name) {
            return &whole;
        }
    }
    return nullptr;
}

const world::ReadingAssumption* findReading(std::string_view name) {
    for (const world::ReadingAssumption& reading : world::readingAssumptions()) {
        if (reading.name == name) {
            return &reading;
        }
    }
    return nullptr;
}

void setNumber(WorldSettings& settings, const world::NumberAssumption& number, double value,
               const std::string& what) {
    // isfinite is checked first because NaN fails every comparison and would otherwise slip past
    // the range test.
    if (!std::isfinite(value) || value < number.lowest || value > number.highest) {
        refuse(what + ": out of range " + numberText(number.lowest) + " to " +
               numberText(number.highest));
    }
    settings.definition.assumptions.*number.field = value;
}

void setReading(WorldSettings& settings, const world::ReadingAssumption& reading,
                std::string_view value, const std::string& what) {
    for (std::size_t i = 0; i < reading.values.size(); ++i) {
        // Matching is exact, case included, and the reading stores the matched value's index.
        if (reading.values[i] == value) {
            reading.set(settings.definition.assumptions, static_cast<int>(i));
            return;
        }
    }
    refuse(what + ": no such reading; it is " + std::string(reading.values[0]) + " or " +
           std::string(reading.values[1]));
}

void setWholeNumber(WorldSettings& settings, const world::WholeNumberSetting& whole, double value,
                    const std::string& what) {
    // The test is negated so that NaN, which equals nothing, is refused; setFramesPerSecond relies
    // on this. A value of 29.5 fails the floor test.
    if (!(value == std::floor(value) && value >= whole.lowest && value <= whole.highest)) {
        // The range is what matters here, not the names of the guesses.
        throw SettingError(what + ": " + std::string(whole.counts) +
                           " must be a whole number from " + std::to_string(whole.lowest) + " to " +
                           std::to_string(whole.highest));
    }
    settings.definition.*whole.field = static_cast<int>(value);
    // This marks the frame rate as chosen, whether it came by --fps, by --assume or from a file.
    if (whole.field == world::frameRate.field) {
        settings.framesPerSecondChosen = true;
    }
}

} // namespace

void assume(WorldSettings& settings, std::string_view setting) {
    const std::string what = "--assume " + shortText(printable(setting));
    // The split is at the first '=', so "a=b=c" has the name "a" and the value "b=c".
    const std::size_t equals = setting.find('=');
    if (equals == std::string_view::npos) {
        refuse(what + ": expected NAME=VALUE");
    }
    const std::string_view name = setting.substr(0, equals);
    const std::string_view value = setting.substr(equals + 1);
    // Readings are looked up first, so their values are never parsed as numbers.
    if (const world::ReadingAssumption* reading = findReading(name)) {
        setReading(settings, *reading, value, what);
        return;
    }
    const world::NumberAssumption* number = findNumber(name);
    const world::WholeNumberSetting* whole = findWholeNumber(name);
    if (number == nullptr && whole == nullptr) {
        refuseUnknownName(what, name);
    }
    const std::optional<double> parsed = numberFrom(value);
    if (!parsed) {
        refuse(what + ": not a number");
    }
    // When a name is in both the whole-number and number tables, the whole-number setter wins.
    if (whole != nullptr) {
        setWholeNumber(settings, *whole, *parsed, what);
    } else {
        setNumber(settings, *number, *parsed, what);
    }
}

void assumeJson(WorldSettings& settings, const std::string& text, const std::string& source) {
    nlohmann::json document;
    try {
        document = parseJsonText(text, source);
    } catch (const InputError& error) {
        // A syntax error, a number too large for a double, a key given twice.
        refuse(error.what());
    }
    if (!document.is_object()) {
        refuse(shortText(source) + ": expected a JSON object of names");
    }
    // Not a setting of the world: the landing flown with the settings.
    if (document.contains("landing")) {
        if (!document["landing"].is_string()) {
            refuse(shortText(source) + ": landing: expected a landing's name as a string");
        }
        settings.landing = document["landing"].get<std::string>();
    }
    // A run's summary.json holds its settings under "assumptions": it loads too.
    if (document.contains("assumptions") && document["assumptions"].is_object() &&
        document.contains("entities")) {
        document = nlohmann::json(document["assumptions"]);
    }
    for (const auto& [name, value] : document.items()) {
        if (name == "landing") {
            continue;
        }
        const std::string what = shortText(source) + ": " + shortText(printable(name));
        if (const world::ReadingAssumption* reading = findReading(name)) {
            if (!value.is_string()) {
                refuse(what + ": expected a reading's name as a string");
            }
            setReading(settings, *reading, value.get<std::string>(), what);
            continue;
        }
        const world::NumberAssumption* number = findNumber(name);
        const world::WholeNumberSetting* whole = findWholeNumber(name);
        if (number == nullptr && whole == nullptr) {
            refuseUnknownName(what, name);
        }
        // is_number holds for integers and floats; booleans and strings are refused.
        if (!value.is_number()) {
            refuse(what + ": expected a number");
        }
        if (whole != nullptr) {
            setWholeNumber(settings, *whole, value.get<double>(), what);
        } else {
            setNumber(settings, *number, value.get<double>(), what);
        }
    }
}

void assumeFile(WorldSettings& settings, const std::filesystem::path& file) {
    // A few dozen names and values: a megabyte is far beyond any such file.
    constexpr std::uintmax_t largestFile = std::uintmax_t{1} << 20;
    // The path's text names the source in every refusal.
    assumeJson(settings, readInputFile(file, largestFile), file.string());
}

void setFramesPerSecond(WorldSettings& settings, std::string_view text) {
    const std::string what = "--fps " + shortText(printable(text));
    // Empty text would read "--fps ", so it is shown as "--fps ''". Unreadable text becomes NaN,
    // which setWholeNumber refuses with its range message.
    setWholeNumber(settings, world::frameRate, numberFrom(text).value_or(std::nan("")),
                   text.empty() ? "--fps ''" : what);
}

nlohmann::ordered_json describeSettings(const world::Definition& settings) {
    nlohmann::ordered_json described;
    // ordered_json keeps insertion order: whole numbers, then numbers, then readings.
    for (const world::WholeNumberSetting& whole : world::wholeNumberSettings) {
        described[std::string(whole.name)] = settings.*whole.field;
    }
    for (const world::NumberAssumption& number : world::numberAssumptions()) {
        described[std::string(number.name)] = settings.assumptions.*number.field;
    }
    for (const world::ReadingAssumption& reading : world::readingAssumptions()) {
        described[std::string(reading.name)] = std::string(
            reading.values[static_cast<std::size_t>(reading.get(settings.assumptions))]);
    }
    return described;
}

std::vector<std::string> changedSettings(const world::Definition& settings) {
    std::vector<std::string> changed;
    for (const world::WholeNumberSetting& whole : world::wholeNumberSettings) {
        // Values are compared exactly with their defaults, which works because numberText writes a
        // number that reads back exactly.
        if (settings.*whole.field != whole.defaultValue) {
            changed.push_back(std::string(whole.name) + "=" +
                              std::to_string(settings.*whole.field));
        }
    }
    for (const world::NumberAssumption& number : world::numberAssumptions()) {
        const double value = settings.assumptions.*number.field;
        if (value != number.defaultValue) {
            changed.push_back(std::string(number.name) + "=" + numberText(value));
        }
    }
    for (const world::ReadingAssumption& reading : world::readingAssumptions()) {
        const int value = reading.get(settings.assumptions);
        // A reading's first value, index 0, is taken as its default, so only the other values are
        // listed.
        if (value != 0) {
            changed.push_back(std::string(reading.name) + "=" +
                              std::string(reading.values[static_cast<std::size_t>(value)]));
        }
    }
    return changed;
}

std::string numberText(double value) {
    // The shortest form to_chars gives is the one that reads back exactly.
    char text[32];
    // With no format given, to_chars writes the shortest form, which fits well within 32 bytes for
    // any double.
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

std::optional<double> numberFrom(std::string_view text) {
    double parsed = 0.0;
    const auto read = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // Empty text, trailing text such as "3x" and a leading '+' or space are refused. "inf" and
    // "nan" parse, but the range checks refuse them later.
    if (text.empty() || read.ec != std::errc() || read.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return parsed;
}

} // namespace sim
