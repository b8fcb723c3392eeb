#pragma once
// Volmira.vrec read whole and checked before anything is replayed: a file that
// is damaged, not a recording, of another format version or made by a plugin
// with another catalogue of natives is refused. A file that ends inside its
// last block (the game crashed, or it was copied while being written) is read
// up to that block, and says how much it lost.

#include "recorder/format.h"
#include "sim/checks/input_error.h"
#include "sim/checks/short_text.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// A recording refused for what it holds; the message says why, not which file.
struct RecordingError : InputError {
    using InputError::InputError;
    // The refusal as every command that reads recordings gives it, naming the
    // file: "FILE: refused: why".
    InputError naming(const std::filesystem::path& file) const {
        return InputError(shortPath(file) + ": refused: " + what());
    }
};

struct RecordedEvent {
    recorder::Tag tag = recorder::Tag::Tick;
    std::uint64_t value = 0; // the tick, the wait's milliseconds or the native's hash
    // Calls only: the slots that are no address, the result, and the bytes
    // written through each address the native writes to, in slot order.
    std::vector<std::uint32_t> slots;
    std::vector<unsigned char> result;
    std::vector<std::vector<unsigned char>> writes;
};

struct Recording {
    std::string pluginVersion;
    std::optional<std::string> configuration; // Volmira.ini's bytes; none when missing
    std::vector<RecordedEvent> events;        // after the configuration
    // The bytes after the last whole block, left unread: a torn last block.
    std::size_t tornBytes = 0;
};

// The bytes every recording starts with.
inline std::string_view recordingSignature() {
    return {reinterpret_cast<const char*>(recorder::magic), sizeof recorder::magic};
}

// Throws InputError for a file that cannot be read, RecordingError saying why
// one that can is refused.
Recording readRecording(const std::filesystem::path& file);
// The same for the bytes of a recording.
Recording parseRecording(const unsigned char* data, std::size_t size);

// What a command prints on reading a recording whose last block is torn, one
// line; empty for a whole recording.
std::string tornBlockNote(const std::filesystem::path& file, const Recording& recording);

} // namespace sim
