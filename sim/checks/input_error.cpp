/*
 * Escapes the control characters in text so that it stays on one line. Printable bytes, and bytes
 * from 0x80 up, pass through unchanged.
 */
#include "sim/checks/input_error.h"

#include <cstdio>

namespace sim {

std::string oneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char character : text) {
        // The byte is read as unsigned, so bytes from 0x80 up are never taken for control
        // characters.
        const auto byte = static_cast<unsigned char>(character);
        if (byte == '\n') {
            line += "\\n";
        } else if (byte == '\r') {
            line += "\\r";
        } else if (byte == '\t') {
            line += "\\t";
        } else if (byte == 0) {
            line += "\\0";
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            line += escaped;
        } else {
            line += character;
        }
    }
    return line;
}

} // namespace sim
