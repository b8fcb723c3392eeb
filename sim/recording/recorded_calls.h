#pragma once
// The calls of a recording as the stand-in would have seen them: the slots a
// recording leaves out, the addresses, read as 0, and frames numbered from 1,
// one per scriptWait, as the stand-in numbers them. Whatever reads or names a
// recorded call goes through here.

#include "host/native_call.h"
#include "sim/recording/recording_file.h"

#include <cstdint>
#include <functional>
#include <string>

namespace sim {

// The recorded call of `event` (a call's event), on `frame`.
host::NativeCall recordedCall(const RecordedEvent& event, std::uint64_t frame = 0);

// Whether the plugin's `call` is the recorded one: the same native with the
// same slots, addresses aside.
bool sameCall(const RecordedEvent& event, const host::NativeCall& call);

// The event as a replay names it when it differs from what the plugin did:
// a call as host::describeCall writes it, a clock read or a wait in words.
std::string describeEvent(const RecordedEvent& event);

// Walks the recording's calls and clock reads in order, each with its frame.
struct RecordedStream {
    std::function<void(const host::NativeCall& call)> call;
    std::function<void(std::uint64_t frame, std::uint64_t milliseconds)> tick;
};
void readStream(const Recording& recording, const RecordedStream& stream);

} // namespace sim
