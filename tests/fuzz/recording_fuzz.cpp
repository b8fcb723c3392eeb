// A player's Volmira.vrec as it may arrive: cut short, damaged, or anything
// at all. The reader must refuse what it cannot replay with a RecordingError,
// never crash or throw anything else, and what it accepts must hold every
// field the replay reads for each call.

#include "game/native_shapes.h"
#include "recorder/format.h"
#include "sim/recording/recording_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Damaged blocks stop at their checksum; the fuzzer would spend its time
// there. Where the input has the shape of blocks, each is sealed with its
// own checksum, so that the events inside are read.
void sealBlocks(std::vector<unsigned char>& bytes) {
    std::size_t at = sizeof recorder::magic + 4 + 8;
    if (bytes.size() <= at) {
        return;
    }
    at += 1 + bytes[at];
    while (at + recorder::blockHeaderSize <= bytes.size()) {
        std::uint32_t length = 0;
        std::memcpy(&length, bytes.data() + at, sizeof length);
        const std::size_t payload = at + recorder::blockHeaderSize;
        if (length > bytes.size() - payload) {
            return;
        }
        const std::uint64_t checksum = recorder::fnv1a(bytes.data() + payload, length);
        std::memcpy(bytes.data() + at + 4, &checksum, sizeof checksum);
        at = payload + length;
    }
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "accepted recording: %s\n", what);
    std::abort();
}

void checkCall(const sim::RecordedEvent& event) {
    const game::NativeShape* shape = game::findShape(event.value);
    if (shape == nullptr) {
        fail("a call of a native not in the catalogue");
    }
    std::size_t values = 0;
    std::size_t writes = 0;
    for (std::size_t slot = 0; slot < shape->slotCount; ++slot) {
        values += shape->isAddress(slot) ? 0 : 1;
        if (shape->writeSize(slot) != 0) {
            if (writes >= event.writes.size() ||
                event.writes[writes].size() != shape->writeSize(slot)) {
                fail("a write of the wrong size");
            }
            ++writes;
        }
    }
    if (event.slots.size() != values || event.result.size() != shape->resultSize() ||
        event.writes.size() != writes) {
        fail("a call whose fields do not match its native");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<unsigned char> bytes(data, data + size);
    sealBlocks(bytes);
    try {
        const sim::Recording recording = sim::parseRecording(bytes.data(), bytes.size());
        for (const sim::RecordedEvent& event : recording.events) {
            if (event.tag == recorder::Tag::Call) {
                checkCall(event);
            } else if (event.tag == recorder::Tag::Configuration) {
                fail("Volmira.ini among the events");
            }
        }
    } catch (const sim::RecordingError&) {
    }
    return 0;
}
