#include "host/trace.h"

#include "game/native_catalogue.h"

#include <cinttypes>
#include <cstdio>

namespace host {
namespace {

void appendHex(std::string& line, std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016" PRIX64, value);
    line += text;
}

} // namespace

std::string traceLine(const NativeCall& call) {
    const game::NativeInfo* info = game::findNative(call.hash);
    std::string line = std::to_string(call.frame);
    line += '\t';
    appendHex(line, call.hash);
    line += '\t';
    line += info != nullptr ? info->name : std::string_view("?");
    for (std::size_t i = 0; i < call.slots.size(); ++i) {
        line += '\t';
        const bool isPointer = info != nullptr && i < 32 && (info->pointerSlots >> i & 1u) != 0;
        if (isPointer) {
            line += "ptr";
        } else {
            appendHex(line, call.slots[i]);
        }
    }
    return line;
}

} // namespace host
