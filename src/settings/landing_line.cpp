/*
 * Finds the landing setting in Volmira.ini. Lines are read one at a time and split at the first
 * '=' into a trimmed name and value, each cut to its buffer. The first line whose name
 * sameWord-matches "landing" decides the result: its raw value is kept, and findLandingMode says
 * whether it is known, with an unknown value falling back to the standard mode. A null file, or
 * one without such a line, returns the default LandingLine.
 */
#include "settings/landing_line.h"

#include "base/same_word.h"
#include "platform/text_file.h"

namespace settings {
namespace {

constexpr char landingName[] = "landing";

bool isBlank(int byte) { return byte == ' ' || byte == '\t' || byte == '\r'; }

// One line, without its break, blanks dropped from both ends and around the
// first "=": the name before it and the value after it, each cut to fit.
// False at the end of the file with nothing read.
struct Line {
    char name[16] = {};
    char value[24] = {};
    bool hasEquals = false;
};

void append(char* field, unsigned capacity, unsigned& length, int byte) {
    // Keeps one byte for the terminator, so the 16-byte name holds at most 15 characters; later
    // bytes are dropped while the line is still read to its break.
    if (length + 1 < capacity) {
        field[length++] = static_cast<char>(byte);
        field[length] = '\0';
    }
}

void trimEnd(char* field, unsigned& length) {
    while (length > 0 && isBlank(static_cast<unsigned char>(field[length - 1]))) {
        field[--length] = '\0';
    }
}

bool readLine(std::FILE* file, Line& line) {
    int next = platform::readByte(file);
    if (next == EOF) {
        return false;
    }
    unsigned nameLength = 0;
    unsigned valueLength = 0;
    for (; next != EOF && next != '\n'; next = platform::readByte(file)) {
        if (!line.hasEquals && next == '=') {
            line.hasEquals = true;
        } else if (line.hasEquals) {
            // A blank is taken only once the field has started, which skips leading blanks;
            // trailing ones are trimmed after the line.
            if (valueLength > 0 || !isBlank(next)) {
                append(line.value, sizeof line.value, valueLength, next);
            }
        } else if (nameLength > 0 || !isBlank(next)) {
            append(line.name, sizeof line.name, nameLength, next);
        }
    }
    trimEnd(line.name, nameLength);
    trimEnd(line.value, valueLength);
    return true;
}

} // namespace

LandingLine readLandingLine(std::FILE* configuration) {
    LandingLine result;
    if (configuration == nullptr) {
        return result;
    }
    Line line;
    while (readLine(configuration, line)) {
        if (line.hasEquals && base::sameWord(line.name, landingName)) {
            result.named = true;
            for (unsigned i = 0; i < sizeof result.value && line.value[i] != '\0'; ++i) {
                result.value[i] = line.value[i];
            }
            result.value[sizeof result.value - 1] = '\0';
            const std::optional<autopilot::LandingMode> mode =
                autopilot::findLandingMode(line.value);
            result.known = mode.has_value();
            result.landing = mode.value_or(autopilot::LandingMode::standard);
            return result;
        }
        // Reset, since readLine only adds to the fields and never clears hasEquals.
        line = Line{};
    }
    return result;
}

} // namespace settings
