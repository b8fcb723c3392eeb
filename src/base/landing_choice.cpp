/*
 * Reads the landing choice from the rest of the configuration file, one line at a time, by hand:
 * each line is split at its first "=" into a trimmed, size-capped name and value, and the first
 * line named "landing" decides. Lines without "=" and lines with other names are skipped. Matching
 * ignores ASCII case, so "Landing = Guided" and "landing=guided" both choose the guided landing.
 */
#include "base/landing_choice.h"

#include "platform/text_file.h"

// Stays standard until the start-up read picks another landing.
constinit Landing chosenLanding = Landing::standard;

namespace {

constexpr char landingName[] = "landing";
constexpr char guidedValue[] = "guided";
constexpr char defaultValue[] = "default";

// '\r' counts as blank so a CRLF line end is trimmed away with the spaces.
bool isBlank(int byte) { return byte == ' ' || byte == '\t' || byte == '\r'; }

int lowerCase(int byte) { return byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte; }

// Only `text` is lower-cased, so `word` must already be lower case. A shorter or longer text fails
// the final check.
bool sameWord(const char* text, const char* word) {
    for (; *text != '\0' && *word != '\0'; ++text, ++word) {
        if (lowerCase(static_cast<unsigned char>(*text)) != *word) {
            return false;
        }
    }
    return *text == '\0' && *word == '\0';
}

// One line, without its break, blanks dropped from both ends and around the
// first "=": the name before it and the value after it, each cut to fit.
// False at the end of the file with nothing read.
struct Line {
    char name[16] = {};
    char value[24] = {};
    bool hasEquals = false;
};

// Keeps the field ended after every byte and keeps one byte for the end. Bytes past the capacity
// are dropped while the line is still read to its break.
void append(char* field, unsigned capacity, unsigned& length, int byte) {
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

// Expects a zeroed `line`, because `hasEquals` and both fields carry over. Leading blanks are
// skipped, inner blanks kept, and any second "=" goes into the value. Example: "  Landing = Guided
// \r" gives the name "Landing" and the value "Guided".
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
        if (line.hasEquals && sameWord(line.name, landingName)) {
            result.named = true;
            // Stops at the value's end. The last byte is then forced to the end, so the copy is
            // always ended.
            for (unsigned i = 0; i < sizeof result.value && line.value[i] != '\0'; ++i) {
                result.value[i] = line.value[i];
            }
            result.value[sizeof result.value - 1] = '\0';
            if (sameWord(line.value, guidedValue)) {
                result.known = true;
                result.landing = Landing::guided;
            } else {
                // "default" is known but leaves the standard landing in place.
                result.known = sameWord(line.value, defaultValue);
            }
            return result;
        }
        // Cleared so that the next line starts without this one's "=" or text.
        line = Line{};
    }
    return result;
}
