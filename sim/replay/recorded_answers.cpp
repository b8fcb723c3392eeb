#include "sim/replay/recorded_answers.h"

#include "game/native_catalogue.h"
#include "game/native_shapes.h"
#include "game/types.h"
#include "game/vector3.h"
#include "host/stand_in.h"

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <type_traits>

namespace sim {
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

bool isAddress(const recorder::NativeShape& shape, std::size_t slot) {
    return (shape.addressSlots >> slot & 1u) != 0;
}

bool sameSlots(const RecordedEvent& event, const host::NativeCall& call) {
    const recorder::NativeShape* shape = recorder::findShape(call.hash);
    if (shape == nullptr || call.slots.size() != shape->slotCount) {
        return false;
    }
    std::size_t recorded = 0;
    for (std::size_t slot = 0; slot < call.slots.size(); ++slot) {
        if (!isAddress(*shape, slot) && call.slots[slot] != event.slots[recorded++]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string describeCall(std::uint64_t hash, const std::vector<std::uint64_t>& slots) {
    const game::NativeInfo* info = game::findNative(hash);
    const std::uint32_t floats = floatSlots(hash);
    char text[48];
    std::string line;
    if (info != nullptr) {
        line = info->name;
    } else {
        std::snprintf(text, sizeof text, "0x%016" PRIX64, hash);
        line = text;
    }
    line += '(';
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (slot != 0) {
            line += ", ";
        }
        if (info != nullptr && slot < 32 && (info->pointerSlots >> slot & 1u) != 0) {
            line += "ptr";
        } else if (slot < 32 && (floats >> slot & 1u) != 0) {
            // Bits alone hide that 100.0 and 90.0 differ by a few units of the first digit.
            std::snprintf(
                text, sizeof text, "0x%08" PRIX64 " (%.9g)", slots[slot],
                static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(slots[slot]))));
            line += text;
        } else {
            std::snprintf(text, sizeof text, "0x%08" PRIX64, slots[slot]);
            line += text;
        }
    }
    return line + ')';
}

std::string describeEvent(const RecordedEvent& event) {
    switch (event.tag) {
    case recorder::Tag::Call: {
        const recorder::NativeShape* shape = recorder::findShape(event.value);
        std::vector<std::uint64_t> slots(shape->slotCount, 0);
        std::size_t recorded = 0;
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            if (!isAddress(*shape, slot)) {
                slots[slot] = event.slots[recorded++];
            }
        }
        return describeCall(event.value, slots);
    }
    case recorder::Tag::Tick:
        return "a read of the clock (GetTickCount64)";
    case recorder::Tag::Wait:
        return "scriptWait(" + std::to_string(event.value) + ")";
    case recorder::Tag::Configuration:
        break;
    }
    return "Volmira.ini";
}

const RecordedEvent* RecordedAnswers::expect(recorder::Tag tag) {
    if (diverged || finished()) {
        return nullptr;
    }
    const RecordedEvent& event = events[next];
    return event.tag == tag ? &event : nullptr;
}

void RecordedAnswers::diverge(std::string made) {
    if (diverged || finished()) {
        return;
    }
    diverged = Divergence{host::currentFrame(), describeEvent(events[next]), std::move(made)};
}

void RecordedAnswers::answer(host::NativeCall& call) {
    const RecordedEvent* event = expect(recorder::Tag::Call);
    if (event == nullptr || event->value != call.hash || !sameSlots(*event, call)) {
        diverge(describeCall(call.hash, call.slots));
        return;
    }
    if (!event->result.empty()) {
        std::memcpy(call.result.data(), event->result.data(), event->result.size());
    }
    const recorder::NativeShape& shape = *recorder::findShape(call.hash);
    std::size_t write = 0;
    for (std::size_t slot = 0; slot < call.slots.size(); ++slot) {
        if (shape.writeSizes[slot] != 0 && call.slots[slot] != 0) {
            std::memcpy(call.pointerArg<unsigned char>(slot), event->writes[write].data(),
                        event->writes[write].size());
        }
        write += shape.writeSizes[slot] != 0 ? 1 : 0;
    }
    ++next;
}

std::uint64_t RecordedAnswers::tick() {
    const RecordedEvent* event = expect(recorder::Tag::Tick);
    if (event == nullptr) {
        diverge("a read of the clock (GetTickCount64)");
        return host::currentTick();
    }
    ++next;
    return event->value;
}

void RecordedAnswers::wait(std::uint64_t frame, std::uint32_t milliseconds) {
    const RecordedEvent* event = expect(recorder::Tag::Wait);
    if (event == nullptr || event->value != milliseconds) {
        diverge("scriptWait(" + std::to_string(milliseconds) + ")");
        if (diverged) {
            diverged->frame = frame;
        }
        return;
    }
    ++next;
}

} // namespace sim
