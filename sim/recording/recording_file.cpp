/*
 * Loads a recording file whole and parses it: a fixed header (signature, format version, catalogue
 * fingerprint, plugin version), then a chain of blocks, each a length and checksum followed by a
 * payload decoded into events. Reader walks a byte span and throws RecordingError with its own
 * message when it runs short, so each level of the parse reports its own kind of damage. A block
 * cut off by the end of the file ends the parse and is counted as torn rather than refused. A
 * checksum mismatch refuses the whole file.
 */
#include "sim/recording/recording_file.h"

#include "game/native_shapes.h"
#include "recorder/recording.h"
#include "sim/checks/path_checks.h"

#include <cstring>

namespace sim {
namespace {

using Bytes = std::vector<unsigned char>;

// Reads fields from a span of bytes; running past its end is the caller's
// `shortMessage`.
class Reader {
  public:
    Reader(const unsigned char* begin, std::size_t size, std::string shortMessage)
        : next(begin), end(begin + size), shortMessage(std::move(shortMessage)) {}

    bool atEnd() const { return next == end; }
    bool holds(std::size_t size) const { return static_cast<std::size_t>(end - next) >= size; }
    const unsigned char* position() const { return next; }

    // Copies rather than casts, so fields need no alignment in the buffer; a short span throws
    // before anything is copied.
    template <typename T> T take() {
        T value{};
        std::memcpy(&value, bytes(sizeof value), sizeof value);
        return value;
    }

    const unsigned char* bytes(std::size_t size) {
        if (static_cast<std::size_t>(end - next) < size) {
            throw RecordingError(shortMessage);
        }
        const unsigned char* at = next;
        next += size;
        return at;
    }

  private:
    const unsigned char* next;
    const unsigned char* end;
    std::string shortMessage;
};

// The recorder stops at its bound: anything larger is no recording of ours.
constexpr std::uintmax_t largestRecording = recorder::recordingBound;

Bytes readWhole(const std::filesystem::path& file) {
    const std::string text = readInputFile(file, largestRecording);
    return Bytes(text.begin(), text.end());
}

// The catalogue shape of the hash decides everything after it: a 32-bit value per non-address
// slot, then resultSize bytes of result, then one run of bytes per slot with a non-zero writeSize,
// in slot order. A hash outside the catalogue refuses the file, because its layout cannot be
// known.
RecordedEvent readCall(Reader& events) {
    RecordedEvent event;
    event.tag = recorder::Tag::Call;
    event.value = events.take<std::uint64_t>();
    const game::NativeShape* shape = game::findShape(event.value);
    if (shape == nullptr) {
        throw RecordingError("corrupted: a call of a native not in the catalogue");
    }
    for (std::size_t slot = 0; slot < shape->slotCount; ++slot) {
        if (!shape->isAddress(slot)) {
            event.slots.push_back(events.take<std::uint32_t>());
        }
    }
    const unsigned char* result = events.bytes(shape->resultSize());
    event.result.assign(result, result + shape->resultSize());
    for (std::size_t slot = 0; slot < shape->slotCount; ++slot) {
        if (const std::size_t size = shape->writeSize(slot); size != 0) {
            const unsigned char* written = events.bytes(size);
            event.writes.emplace_back(written, written + size);
        }
    }
    return event;
}

// configurationSeen is shared across blocks: the first event of the first block must be the
// configuration, and a second one anywhere refuses the file.
void readEvents(Reader& events, Recording& recording, bool& configurationSeen) {
    while (!events.atEnd()) {
        const auto tag = static_cast<recorder::Tag>(events.take<unsigned char>());
        if (!configurationSeen && tag != recorder::Tag::Configuration) {
            throw RecordingError("corrupted: the recording does not start with Volmira.ini");
        }
        switch (tag) {
        case recorder::Tag::Configuration: {
            if (configurationSeen) {
                throw RecordingError("corrupted: Volmira.ini recorded twice");
            }
            configurationSeen = true;
            // The text is consumed even when the present flag is 0, which keeps the reader on the
            // next event.
            const bool present = events.take<unsigned char>() != 0;
            const auto length = events.take<std::uint32_t>();
            const unsigned char* text = events.bytes(length);
            if (present) {
                recording.configuration.emplace(text, text + length);
            }
            break;
        }
        case recorder::Tag::Tick:
            recording.events.push_back({tag, events.take<std::uint64_t>(), {}, {}, {}});
            break;
        case recorder::Tag::Wait:
            recording.events.push_back({tag, events.take<std::uint32_t>(), {}, {}, {}});
            break;
        case recorder::Tag::Call:
            recording.events.push_back(readCall(events));
            break;
        // Any other tag byte refuses the file, because the length of its event cannot be known.
        default:
            throw RecordingError("corrupted: an event of unknown kind");
        }
    }
}

} // namespace

Recording readRecording(const std::filesystem::path& file) {
    const Bytes bytes = readWhole(file);
    return parseRecording(bytes.data(), bytes.size());
}

Recording parseRecording(const unsigned char* data, std::size_t size) {
    Reader header(data, size, "not a Volmira recording");
    if (std::memcmp(header.bytes(sizeof recorder::magic), recorder::magic,
                    sizeof recorder::magic) != 0) {
        throw RecordingError("not a Volmira recording");
    }
    if (const auto version = header.take<std::uint32_t>(); version != recorder::formatVersion) {
        throw RecordingError("a recording of format " + std::to_string(version) +
                             "; this replay reads format " +
                             std::to_string(recorder::formatVersion));
    }
    if (header.take<std::uint64_t>() != recorder::catalogueFingerprint()) {
        throw RecordingError("recorded by a plugin with another catalogue of natives");
    }
    Recording recording;
    // The plugin version is a one-byte length, so at most 255 bytes, followed by that many bytes.
    const auto versionLength = header.take<unsigned char>();
    const unsigned char* version = header.bytes(versionLength);
    recording.pluginVersion.assign(version, version + versionLength);

    bool configurationSeen = false;
    const unsigned char* blockStart = header.position();
    const unsigned char* const end = data + size;
    // Each pass reads one block header and payload, then moves blockStart just past the payload.
    // The loop therefore ends exactly at end, or at a torn block.
    while (blockStart != end) {
        Reader blocks(blockStart, static_cast<std::size_t>(end - blockStart), "");
        const bool headerWhole = blocks.holds(recorder::blockHeaderSize);
        const auto length = headerWhole ? blocks.take<std::uint32_t>() : 0;
        const auto checksum = headerWhole ? blocks.take<std::uint64_t>() : 0;
        // With 40 bytes left from blockStart and a length of 100, the block cannot be whole, so
        // tornBytes is 40, header included, and the blocks already read are kept.
        if (!headerWhole || !blocks.holds(length)) {
            recording.tornBytes = static_cast<std::size_t>(end - blockStart);
            break;
        }
        const unsigned char* payload = blocks.bytes(length);
        blockStart = payload + length;
        // The checksum covers the payload only. One mismatch refuses the file, even if later
        // blocks are sound.
        if (recorder::fnv1a(payload, length) != checksum) {
            throw RecordingError("corrupted: a block does not match its checksum");
        }
        Reader events(payload, length, "corrupted: an event runs past its block");
        readEvents(events, recording, configurationSeen);
    }
    // With no configuration read, a torn tail means the first block itself was cut; otherwise no
    // block held the configuration event.
    if (!configurationSeen && recording.tornBytes != 0) {
        throw RecordingError("truncated: the file ends inside its first block");
    }
    if (!configurationSeen) {
        throw RecordingError("holds nothing: the recording ended before the script started");
    }
    return recording;
}

// Empty when nothing was torn, so callers print it only when it is not empty.
std::string tornBlockNote(const std::filesystem::path& file, const Recording& recording) {
    if (recording.tornBytes == 0) {
        return {};
    }
    return shortPath(file) + ": the file ends inside its last block; read up to it, " +
           std::to_string(recording.events.size()) + " events, and left out the torn " +
           std::to_string(recording.tornBytes) +
           " bytes (what the plugin was told in at most the last second it recorded)";
}

} // namespace sim
