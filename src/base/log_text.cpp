/*
 * Copies a text into a fixed buffer, turning each control byte into a visible escape. Each escape
 * is placed whole or not at all, and the result is always ended.
 */
#include "base/log_text.h"

namespace {

constexpr char hexDigits[] = "0123456789ABCDEF";

} // namespace

void escapeLogText(const char* text, char* shown, std::size_t size) {
    // Zero size leaves no room even for the end byte, so nothing is written.
    if (size == 0) {
        return;
    }
    std::size_t length = 0;
    const auto put = [&](const char* piece, std::size_t count) {
        // Refuses a piece that would leave no byte for the end, so an escape is never cut in half.
        if (length + count >= size) {
            return false;
        }
        for (std::size_t i = 0; i < count; ++i) {
            shown[length++] = piece[i];
        }
        return true;
    };
    for (; *text != '\0'; ++text) {
        const auto byte = static_cast<unsigned char>(*text);
        bool fitted = true;
        if (byte == '\r') {
            fitted = put("\\r", 2);
        } else if (byte == '\t') {
            fitted = put("\\t", 2);
        } else if (byte < 0x20 || byte == 0x7f) {
            // Byte 0x01, for example, becomes the four characters "\x01".
            const char escaped[] = {'\\', 'x', hexDigits[byte >> 4], hexDigits[byte & 0xf]};
            fitted = put(escaped, sizeof escaped);
        } else {
            fitted = put(text, 1);
        }
        if (!fitted) {
            break;
        }
    }
    shown[length] = '\0';
}
