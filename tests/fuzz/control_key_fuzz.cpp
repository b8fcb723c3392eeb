// Volmira.ini as anyone may have left it: any bytes at all. The reader must
// never crash, and must give what the documented reading rules give.

#include "settings/control_key.h"

#include <cctype>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Distinct from 0, so "left unchanged" and "no number" cannot be confused.
constexpr int keyBefore = 51;

bool isClassicSpace(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The reading rules of a formatted int extraction, written out on their own.
int expectedKey(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && isClassicSpace(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    if (at == text.size()) {
        return keyBefore;
    }
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    }
    long long magnitude = 0;
    bool anyDigit = false;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0; ++at) {
        anyDigit = true;
        if (magnitude <= INT_MAX + 1LL) {
            magnitude = magnitude * 10 + (text[at] - '0');
        }
    }
    if (!anyDigit) {
        return 0;
    }
    if (negative) {
        return magnitude > INT_MAX + 1LL ? INT_MIN : static_cast<int>(-magnitude);
    }
    return magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    // The file's bytes straight from memory, through the C runtime's stream.
    std::FILE* file = fmemopen(text.data(), text.size(), "r");
    if (file == nullptr) {
        std::perror("volmira-fuzz: fmemopen");
        std::abort();
    }
    const int key = settings::readControlKey(file, keyBefore);
    std::fclose(file);
    const int expected = expectedKey(text);
    if (key != expected) {
        std::fprintf(stderr, "control key %d, expected %d\n", key, expected);
        std::abort();
    }
    return 0;
}
