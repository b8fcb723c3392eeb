/*
 * Makes recordings that the commands must refuse, or read only in part. It cuts and edits the
 * bytes of takeover.vrec, or builds blocks around hand-made payloads, then runs volmira-sim on
 * each file. A refused file ends with badInput, one line on standard error naming the file and the
 * reason, and no --out folder. A file torn inside its last block is still replayed: it ends done,
 * the lost bytes are counted in the output and in summary.json, and the replay is judged the same.
 * headerSize and lastBlockStart walk the layout that the byte edits rely on.
 */
#include "recorder/format.h"
#include "tests/support/command_line.h"
#include "tests/support/plugin_fixture.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace {

using Bytes = std::string;

Bytes readBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(stream), {});
}

// Magic, format version, fingerprint, then the plugin version's length and text.
std::size_t headerSize(const Bytes& recording) {
    // Byte 20 is read as unsigned char, so a length above 127 is not taken as negative; a version
    // text of 5 characters gives a 26-byte header.
    return 21 + static_cast<unsigned char>(recording[20]);
}

template <typename T> Bytes bytesOf(T value) {
    Bytes bytes(sizeof value, '\0');
    // Copies the value's bytes as they lie in memory, so the field is sizeof T wide: 4 bytes for a
    // uint32_t, 8 for a uint64_t.
    std::memcpy(bytes.data(), &value, sizeof value);
    return bytes;
}

// A block whose checksum is right, around any payload.
Bytes block(const Bytes& payload) {
    const auto* data = reinterpret_cast<const unsigned char*>(payload.data());
    // Length, then the payload's checksum, then the payload itself; a hand-made payload thus
    // passes the checksum test and reaches the check that its row aims at.
    return bytesOf(static_cast<std::uint32_t>(payload.size())) +
           bytesOf(recorder::fnv1a(data, payload.size())) + payload;
}

// A first event taken as the Volmira.ini one, so that rows appending to it get past the start
// check to the fault they plant.
const Bytes missingIni = Bytes("I") + '\0' + bytesOf(std::uint32_t{0});

class RefusedRecordingTest : public testing_support::PluginTest {};

TEST_F(RefusedRecordingTest, RefusedFilesExitWithTwoSayWhyAndWriteNothing) {
    const Bytes valid = readBytes(VOLMIRA_SOURCE_DIR "/tests/recordings/takeover.vrec");
    // The header is at most 21 + 255 bytes, so on a file this size the byte flipped at its middle
    // always lies past the header.
    ASSERT_GT(valid.size(), 1000u);
    const std::size_t header = headerSize(valid);
    const Bytes headerOnly = valid.substr(0, header);
    struct Case {
        const char* name;
        std::function<Bytes()> make;
        const char* message;
    };
    const Case cases[] = {
        {"empty", [] { return Bytes(); }, "not a Volmira recording"},
        {"foreign", [] { return Bytes("{ \"seconds\": 10 }\n"); }, "not a Volmira recording"},
        {"cut in the header", [&] { return valid.substr(0, 15); }, "not a Volmira recording"},
        {"another format",
         [&] { return valid.substr(0, 8) + bytesOf(std::uint32_t{2}) + valid.substr(12); },
         "a recording of format 2; this replay reads format 1"},
        {"another catalogue",
         [&] {
             Bytes changed = valid;
             // Byte 12 is the first byte of the fingerprint, after the 8 bytes of magic and the 4
             // of format version that the row before replaces.
             changed[12] = static_cast<char>(changed[12] ^ 1);
             return changed;
         },
         "recorded by a plugin with another catalogue of natives"},
        {"cut in the first block's header", [&] { return valid.substr(0, header + 7); },
         "truncated: the file ends inside its first block"},
        {"cut in the first block", [&] { return valid.substr(0, header + 40); },
         "truncated: the file ends inside its first block"},
        {"a byte changed",
         [&] {
             Bytes changed = valid;
             // Flips one bit of the middle byte, which lies inside some block, so that block no
             // longer matches its checksum.
             changed[valid.size() / 2] = static_cast<char>(changed[valid.size() / 2] ^ 0x10);
             return changed;
         },
         "corrupted: a block does not match its checksum"},
        {"no events", [&] { return headerOnly; }, "holds nothing"},
        {"no ini first", [&] { return headerOnly + block("W" + bytesOf(std::uint32_t{0})); },
         "does not start with Volmira.ini"},
        {"an unknown event", [&] { return headerOnly + block(missingIni + "X"); },
         "an event of unknown kind"},
        {"an unknown native",
         [&] { return headerOnly + block(missingIni + "C" + bytesOf(std::uint64_t{42})); },
         "a native not in the catalogue"},
        {"an event cut by its block", [&] { return headerOnly + block(missingIni + "T1234"); },
         "an event runs past its block"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::filesystem::path file = workDirectory / "refused.vrec";
        const std::filesystem::path out = workDirectory / "out";
        // The file is written again for each case, and the same file is then read by all three
        // commands.
        std::ofstream(file, std::ios::binary) << row.make();
        // Every command that reads a recording refuses the same files the same way.
        for (const char* command : {"replay", "compare", "calibrate"}) {
            SCOPED_TRACE(command);
            const testing_support::Ended ended =
                testing_support::runVolmiraSim({command, file.string(), "--out", out.string()});
            const std::string& said = ended.said;
            EXPECT_EQ(ended.status, sim::ExitStatus::badInput);
            EXPECT_TRUE(said.starts_with("volmira-sim: ")) << said;
            // Exactly one newline: the reason is given in a single line.
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            EXPECT_NE(said.find(file.string() + ": refused: "), std::string::npos) << said;
            EXPECT_NE(said.find(row.message), std::string::npos) << said;
            EXPECT_FALSE(std::filesystem::exists(out));
        }
    }
}

// Where the last block starts: a torn copy loses it and nothing before it.
std::size_t lastBlockStart(const Bytes& recording) {
    std::size_t at = headerSize(recording);
    std::size_t last = at;
    // Each block is 12 bytes of length and checksum and then length bytes of payload. The walk
    // keeps the start of the last block it stepped onto; a file with no blocks gives the header's
    // end.
    while (at < recording.size()) {
        std::uint32_t length = 0;
        std::memcpy(&length, recording.data() + at, sizeof length);
        last = at;
        at += 12 + length;
    }
    return last;
}

// Where the cut falls, from the last block's start: in its header, or in its
// payload (`fromEnd` bytes before the file's end).
struct Cut {
    const char* name;
    std::size_t intoHeader;
    std::size_t fromEnd;
};

void PrintTo(const Cut& cut, std::ostream* out) { *out << cut.name; }

class TornRecordingTest : public testing_support::PluginTest,
                          public testing::WithParamInterface<Cut> {};

// One replay a process: each cut is a test of its own.
TEST_P(TornRecordingTest, ReplaysUpToTheLastBlockAndSaysWhatWasLost) {
    const Bytes valid = readBytes(VOLMIRA_SOURCE_DIR "/tests/recordings/takeover.vrec");
    const std::size_t last = lastBlockStart(valid);
    ASSERT_GT(last, headerSize(valid)) << "the fixture needs two blocks at least";
    const Cut& cut = GetParam();
    // fromEnd is used when it is set. The payload cut drops the file's last byte; the header cut
    // keeps 5 of the last block's 12 header bytes, which leaves 5 torn bytes.
    const std::size_t size = cut.fromEnd != 0 ? valid.size() - cut.fromEnd : last + cut.intoHeader;
    const std::filesystem::path file = workDirectory / "torn.vrec";
    const std::filesystem::path out = workDirectory / "out";
    std::ofstream(file, std::ios::binary) << valid.substr(0, size);
    const testing_support::Ended ended =
        testing_support::runVolmiraSim({"replay", file.string(), "--out", out.string()});
    EXPECT_EQ(ended.status, sim::ExitStatus::done) << ended.out << ended.said;
    // Every byte from the last block's start up to the cut is lost, and both the output and
    // summary.json count them.
    const std::string torn = std::to_string(size - last);
    EXPECT_NE(ended.out.find("ends inside its last block"), std::string::npos) << ended.out;
    EXPECT_NE(ended.out.find("the torn " + torn + " bytes"), std::string::npos) << ended.out;
    const nlohmann::json summary = nlohmann::json::parse(readBytes(out / "summary.json"));
    EXPECT_EQ(summary["bytes_torn"], size - last);
    EXPECT_EQ(summary["same"], true);
}

INSTANTIATE_TEST_SUITE_P(Cuts, TornRecordingTest,
                         testing::Values(Cut{"InTheLastBlocksHeader", 5, 0},
                                         Cut{"InTheLastBlocksPayload", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
