/*
 * Finds the trial number in Volmira.ini by scanning the file from its first byte, one line at a
 * time, until a line matches. readTrialNumber keeps the byte just read in `next` and hands it to
 * readLine. readLine compares that byte with "trial=", gathers digits, and always reads on to the
 * line's end.
 */
#include "settings/trial_line.h"

#include "platform/text_file.h"

namespace settings {
namespace {

constexpr char key[] = "trial=";
constexpr int largestTrial = 9999;

bool isDigit(int byte) { return byte >= '0' && byte <= '9'; }
bool isTrailing(int byte) { return byte == ' ' || byte == '\t' || byte == '\r'; }

// Reads one line from its first byte; the trial it names, or noTrial. Leaves
// the file at the next line's start.
int readLine(std::FILE* configuration, int& next) {
    bool matches = true;
    for (const char* expected = key; *expected != '\0'; ++expected) {
        if (next != *expected) {
            matches = false;
            break;
        }
        next = platform::readByte(configuration);
    }
    int number = 0;
    bool anyDigit = false;
    for (; matches && isDigit(next); next = platform::readByte(configuration)) {
        anyDigit = true;
        number = number * 10 + (next - '0');
        // Past 9999 the loop adds no more digits, so a long number cannot overflow: "trial=10000"
        // fails on its fifth digit and the rest of the line is skipped.
        matches = number <= largestTrial;
    }
    while (matches && isTrailing(next)) {
        next = platform::readByte(configuration);
    }
    // So "trial=" alone, or text after the number such as "trial=5x", is no trial.
    matches = matches && anyDigit && (next == '\n' || next == EOF);
    while (next != '\n' && next != EOF) {
        next = platform::readByte(configuration);
    }
    return matches ? number : noTrial;
}

} // namespace

int readTrial() {
    std::FILE* file = platform::openTextForReading(platform::settingsFileName);
    const int trial = readTrialNumber(file);
    platform::closeFile(file);
    return trial;
}

int readTrialNumber(std::FILE* configuration) {
    if (configuration == nullptr) {
        return noTrial;
    }
    int next = platform::readByte(configuration);
    while (next != EOF) {
        const int trial = readLine(configuration, next);
        if (trial != noTrial) {
            return trial;
        }
        // readLine left `next` on the line's '\n', so this read takes the following line's first
        // byte.
        next = platform::readByte(configuration);
    }
    return noTrial;
}

} // namespace settings
