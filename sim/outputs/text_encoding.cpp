/*
 * Makes outside text fit each output format. decode reads one strictly well-formed UTF-8 sequence
 * and is shared by isPlainText and xmlText, which step through the text sequence by sequence.
 * percentEncoded works byte by byte, and csvField chooses between passing the text through and
 * percent-encoding it by asking isPlainText.
 */
#include "sim/outputs/text_encoding.h"

#include <cstdio>

namespace sim {
namespace {

// The code point of the UTF-8 sequence at `at` and its length; length 0 for
// a byte that starts no well-formed sequence (an overlong form, a surrogate,
// beyond U+10FFFF, a cut sequence).
struct Decoded {
    char32_t code = 0;
    std::size_t length = 0;
};

Decoded decode(std::string_view text, std::size_t at) {
    // byte(0) requires at < text.size(), which both callers' loops keep; later bytes are read only
    // after the length check.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t length = 0;
    char32_t code = 0;
    char32_t lowest = 0;
    // The lead byte's high bits give the length. A continuation byte or a lead of 0xf8 and above
    // starts nothing.
    if ((lead & 0xe0) == 0xc0) {
        length = 2;
        code = lead & 0x1f;
        lowest = 0x80;
    } else if ((lead & 0xf0) == 0xe0) {
        length = 3;
        code = lead & 0x0f;
        lowest = 0x800;
    } else if ((lead & 0xf8) == 0xf0) {
        length = 4;
        code = lead & 0x07;
        lowest = 0x10000;
    } else {
        return {};
    }
    if (at + length > text.size()) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) {
            return {};
        }
        code = (code << 6) | (byte(i) & 0x3f);
    }
    // This catches an overlong form: C0 80 decodes to 0, below the lowest two-byte value 0x80, and
    // is rejected.
    if (code < lowest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) {
        return {};
    }
    return {code, length};
}

bool isControl(char32_t code) { return code < 0x20 || code == 0x7f; }

} // namespace

bool isPlainText(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = decode(text, at);
        if (decoded.length == 0 || isControl(decoded.code)) {
            return false;
        }
        at += decoded.length;
    }
    return true;
}

std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte < 0x20 || byte >= 0x7f || byte == '%') {
            char escaped[4];
            // Each byte is written as its own escape: "é", bytes C3 A9, becomes "%C3%A9".
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            encoded += escaped;
        } else {
            encoded += character;
        }
    }
    return encoded;
}

std::string xmlText(std::string_view text) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = decode(text, at);
        if (decoded.length == 0 || isControl(decoded.code) || decoded.code == 0xfffe ||
            decoded.code == 0xffff) {
            result += "\xef\xbf\xbd";
            // A bad byte is skipped alone, so decoding picks up again at the next byte and each
            // bad byte becomes one U+FFFD.
            at += decoded.length == 0 ? 1 : decoded.length;
            continue;
        }
        switch (decoded.code) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        // The double quote is escaped because Svg writes its attributes in double quotes.
        case '"':
            result += "&quot;";
            break;
        default:
            result.append(text.substr(at, decoded.length));
        }
        at += decoded.length;
    }
    return result;
}

std::string csvField(std::string_view text) {
    // Plain text has no line ends, and percent-encoding turns them into %0A, so a field stays on
    // one line. Either result may still hold commas or quotes: a"b becomes "a""b".
    std::string field = isPlainText(text) ? std::string(text) : percentEncoded(text);
    if (field.find_first_of(",\"") == std::string::npos) {
        return field;
    }
    std::string quoted = "\"";
    for (const char character : field) {
        quoted += character;
        if (character == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

} // namespace sim
