#include "host/trace.h"

#include "game/native_catalogue.h"
#include "game/types.h"
#include "game/vector3.h"
#include "host/call_slots.h"

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <type_traits>

namespace host {
namespace {

template <typename R, typename... Args> constexpr std::uint32_t floatSlotsOf(R (*)(Args...)) {
    std::uint32_t slots = 0;
    std::size_t slot = 0;
    ((slots |= std::is_same_v<Args, float> ? 1u << slot : 0u, ++slot), ...);
    return slots;
}

struct FloatSlots {
    std::uint64_t hash;
    std::uint32_t slots; // bit i set: slot i carries a float's bits
};

constexpr FloatSlots floatSlotTable[] = {
#define VOLMIRA_NATIVE(name, hash, result, ...)                                                    \
    {hash, floatSlotsOf(static_cast<result (*)(__VA_ARGS__)>(nullptr))},
#define VOLMIRA_NATIVE_BY_HASH VOLMIRA_NATIVE
#include "game/natives.def"
#undef VOLMIRA_NATIVE_BY_HASH
#undef VOLMIRA_NATIVE
};

std::uint32_t floatSlots(std::uint64_t hash) {
    for (const FloatSlots& entry : floatSlotTable) {
        if (entry.hash == hash) {
            return entry.slots;
        }
    }
    return 0;
}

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
    const recorder::NativeShape* shape = recorder::findShape(hash);
    const std::uint32_t floats = form.floatValues ? floatSlots(hash) : 0;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slot != 0) {
            line += form.separator;
        }
        if (isAddressSlot(shape, slot)) {
            line += "ptr";
        } else if (slot < 32 && (floats >> slot & 1u) != 0) {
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
    const game::NativeInfo* info = game::findNative(call.hash);
    std::string line = std::to_string(call.frame);
    line += '\t';
    appendHex(line, call.hash, 16);
    line += '\t';
    line += info != nullptr ? info->name : std::string_view("?");
    if (!call.slots.empty()) {
        line += '\t';
    }
    appendSlots(line, call.hash, call.slots, traceForm);
    return line;
}

std::string describeCall(std::uint64_t hash, std::span<const std::uint64_t> slots) {
    const game::NativeInfo* info = game::findNative(hash);
    std::string line;
    if (info != nullptr) {
        line = info->name;
    } else {
        appendHex(line, hash, 16);
    }
    line += '(';
    appendSlots(line, hash, slots, shortForm);
    return line + ')';
}

} // namespace host
