#include "settings/control_key.h"

#include "platform/text_file.h"

#include <algorithm>
#include <limits>

namespace settings {
namespace {

constexpr long long largestKey = std::numeric_limits<int>::max();
constexpr long long smallestKey = std::numeric_limits<int>::min();
// Every magnitude past the int range gives the same key, so the digits are
// summed up to just beyond it and no further, however many there are.
constexpr long long magnitudeCap = -smallestKey + 1;

// The classic locale's white space.
bool isSpace(int byte) { return byte == ' ' || (byte >= '\t' && byte <= '\r'); }

bool isDigit(int byte) { return byte >= '0' && byte <= '9'; }

} // namespace

int readControlKey(std::FILE* configuration, int current) {
    if (configuration == nullptr) {
        return current;
    }
    int next = platform::readByte(configuration);
    while (isSpace(next)) {
        next = platform::readByte(configuration);
    }
    if (next == EOF) {
        return current;
    }
    const bool negative = next == '-';
    if (next == '+' || next == '-') {
        next = platform::readByte(configuration);
    }
    bool anyDigit = false;
    long long magnitude = 0;
    for (; isDigit(next); next = platform::readByte(configuration)) {
        anyDigit = true;
        magnitude = std::min(magnitude * 10 + (next - '0'), magnitudeCap);
    }
    if (!anyDigit) {
        return 0;
    }
    return static_cast<int>(negative ? std::max(-magnitude, smallestKey)
                                     : std::min(magnitude, largestKey));
}

} // namespace settings
