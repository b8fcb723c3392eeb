/*
 * Records what the plugin is told into a binary file. startRecording writes the header, each event
 * reserves room in an in-memory block, and flush puts the block's length and checksum in front of
 * it and writes it. A null file is the stopped state: stop logs once and closes, and every later
 * reserve returns null.
 */
#include "recorder/recording.h"

#include "base/log.h"
#include "platform/text_file.h"
#include "platform/tick.h"
#include "recorder/format.h"

#include <cstdio>
#include <cstring>

#ifndef VOLMIRA_VERSION
#define VOLMIRA_VERSION "unknown"
#endif

namespace recorder {
namespace {

// Null before start, after finish and once stop has run.
std::FILE* file = nullptr;
std::uint64_t bound = 0;
// Bytes already on disk: the header plus every block flushed.
std::uint64_t written = 0;
std::uint64_t lastFlushTick = 0;
std::size_t used = 0;
// The block header is filled in front of the payload at flush, so a block goes out in one write.
unsigned char block[blockHeaderSize + blockCapacity];

void stop(const char* why) {
    logRecord(why);
    std::fclose(file);
    file = nullptr;
}

void put(unsigned char*& out, const void* value, std::size_t size) {
    std::memcpy(out, value, size);
    out += size;
}

bool writeAll(const void* bytes, std::size_t size) {
    return std::fwrite(bytes, 1, size, file) == size && std::fflush(file) == 0;
}

void flush() {
    if (file == nullptr || used == 0) {
        return;
    }
    unsigned char* header = block;
    const std::uint32_t length = static_cast<std::uint32_t>(used);
    const std::uint64_t checksum = fnv1a(block + blockHeaderSize, used);
    put(header, &length, sizeof length);
    put(header, &checksum, sizeof checksum);
    const std::size_t size = blockHeaderSize + used;
    // Cleared before the write, so a failed write leaves no stale payload behind.
    used = 0;
    if (!writeAll(block, size)) {
        stop("recording stopped: Volmira.vrec cannot be written");
        return;
    }
    written += size;
}

// An event of a tag and one number.
template <typename T> void recordNumber(Tag tag, T value) {
    unsigned char* out = reserve(1 + sizeof value);
    if (out == nullptr) {
        return;
    }
    *out++ = static_cast<unsigned char>(tag);
    put(out, &value, sizeof value);
}

} // namespace

void startRecording(const char* fileName, std::uint64_t recordingLimit,
                    std::uint64_t catalogueFingerprint) {
    // Closes any recording still open, so starting again first flushes and closes the previous
    // one.
    finish();
    file = std::fopen(fileName, "wb");
    if (file == nullptr) {
        logRecord("recording off: Volmira.vrec cannot be opened");
        return;
    }
    bound = recordingLimit;
    used = 0;
    lastFlushTick = GetTickCount64();
    const std::uint32_t version = formatVersion;
    const std::uint64_t fingerprint = catalogueFingerprint;
    // sizeof the literal counts its terminating null, which is dropped here; for "unknown" the
    // length is 7 and the header is 8+4+8+1+7 = 28 bytes.
    const unsigned char versionLength = sizeof VOLMIRA_VERSION - 1;
    unsigned char
        header[sizeof magic + sizeof version + sizeof fingerprint + 1 + sizeof VOLMIRA_VERSION];
    unsigned char* out = header;
    put(out, magic, sizeof magic);
    put(out, &version, sizeof version);
    put(out, &fingerprint, sizeof fingerprint);
    put(out, &versionLength, 1);
    put(out, VOLMIRA_VERSION, versionLength);
    const std::size_t size = static_cast<std::size_t>(out - header);
    if (!writeAll(header, size)) {
        stop("recording stopped: Volmira.vrec cannot be written");
        return;
    }
    written = size;
}

void start(std::uint64_t catalogueFingerprint) {
    startRecording("Volmira.vrec", recordingBound, catalogueFingerprint);
    recordConfiguration(platform::settingsFileName);
}

void finish() {
    if (file == nullptr) {
        return;
    }
    flush();
    if (file != nullptr) {
        std::fclose(file);
        file = nullptr;
    }
}

void recordConfiguration(const char* fileName) {
    // One byte past the bound, so a file longer than the bound reads as bound+1 bytes and is
    // caught below.
    static unsigned char bytes[configurationBound + 1];
    std::FILE* configuration = std::fopen(fileName, "rb");
    std::uint32_t length = 0;
    if (configuration != nullptr) {
        length = static_cast<std::uint32_t>(std::fread(bytes, 1, sizeof bytes, configuration));
        std::fclose(configuration);
    }
    // A missing file reads as length 0 and is recorded with present 0.
    if (length > configurationBound) {
        if (file != nullptr) {
            stop("recording stopped: Volmira.ini is over 32 KiB");
        }
        return;
    }
    unsigned char* out = reserve(1 + 1 + sizeof length + length);
    if (out == nullptr) {
        return;
    }
    const unsigned char tag = static_cast<unsigned char>(Tag::Configuration);
    const unsigned char present = configuration != nullptr ? 1 : 0;
    put(out, &tag, 1);
    put(out, &present, 1);
    put(out, &length, sizeof length);
    put(out, bytes, length);
}

unsigned char* reserve(std::size_t size) {
    if (file == nullptr) {
        return nullptr;
    }
    // An event never straddles blocks: a block without room for it is flushed first.
    if (used + size > blockCapacity) {
        flush();
        if (file == nullptr) {
            return nullptr;
        }
    }
    // Counts the file as it would be once this block is flushed; an event that would cross the
    // bound flushes the block so far and stops the recording.
    if (written + blockHeaderSize + used + size > bound) {
        flush();
        if (file != nullptr) {
            stop("recording stopped: Volmira.vrec reached its size bound");
        }
        return nullptr;
    }
    unsigned char* event = block + blockHeaderSize + used;
    used += size;
    return event;
}

void recordTick(std::uint64_t tick) { recordNumber(Tag::Tick, tick); }

void recordWait(std::uint32_t milliseconds) {
    recordNumber(Tag::Wait, milliseconds);
    // The recorder's own look at the clock: not something the plugin was told.
    const std::uint64_t now = GetTickCount64();
    // Unsigned difference of two ticks; with the last flush at 5000 and now 6200 it gives 1200, at
    // least 1000, so the block is flushed.
    if (now - lastFlushTick >= flushIntervalMs) {
        lastFlushTick = now;
        flush();
    }
}

} // namespace recorder
