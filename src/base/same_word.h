#pragma once

namespace base {

// Whether `text` is `word` in any case of ASCII letters; `word` is lower case.
inline bool sameWord(const char* text, const char* word) {
    for (; *text != '\0' && *word != '\0'; ++text, ++word) {
        const int byte = static_cast<unsigned char>(*text);
        if ((byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte) != *word) {
            return false;
        }
    }
    return *text == '\0' && *word == '\0';
}

} // namespace base
