#include "host/trace.h"

#include "game/native_catalogue.h"
#include "game/native_shapes.h"

#include <bit>
#include <cinttypes>
#include <cstdio>

namespace host {
namespace {

void appendHex(std::string& line, std::uint64_t value, int digits) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*" PRIX64, digits, value);
    line += text;
}

// The two forms differ in the separator, the width of a number and whether a
// float's value is shown; which slots are addresses they share.
struct SlotForm {
    const char* separator;
    int digits; // hexadecimal digits of one slot's bits
    bool floatValues;
};

constexpr SlotForm traceForm{"\t", 16, false};
constexpr SlotForm shortForm{", ", 8, true};

void appendSlots(std::string& line, std::uint64_t hash, std::span<const std::uint64_t> slots,
                 const SlotForm& form) {
    // A native not in the catalogue has all its slots shown as numbers.
    static constexpr game::NativeShape unknown;
    const game::NativeShape* found = game::findShape(hash);
    const game::NativeShape& shape = found != nullptr ? *found : unknown;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slot != 0) {
            line += form.separator;
        }
        if (shape.isAddress(slot)) {
            line += "ptr";
        } else if (form.floatValues && shape.isFloat(slot)) {
            // Bits alone hide that 100.0 and 90.0 differ by a few units of the first digit.
            char text[48];
            std::snprintf(
                text, sizeof text, "0x%08" PRIX64 " (%.9g)", slots[slot],
                static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(slots[slot]))));
            line += text;
        } else {
            appendHex(line, slots[slot], form.digits);
        }
    }
}

} // namespace

std::string traceLine(const NativeCall& call) {
    const std::string_view name = game::nativeName(call.hash);
    std::string line = std::to_string(call.frame);
    line += '\t';
    appendHex(line, call.hash, 16);
    line += '\t';
    line += name.empty() ? std::string_view("?") : name;
    if (!call.slots.empty()) {
        line += '\t';
    }
    appendSlots(line, call.hash, call.slots, traceForm);
    return line;
}

std::string describeCall(std::uint64_t hash, std::span<const std::uint64_t> slots) {
    std::string line(game::nativeName(hash));
    if (line.empty()) {
        appendHex(line, hash, 16);
    }
    line += '(';
    appendSlots(line, hash, slots, shortForm);
    return line + ')';
}

} // namespace host
