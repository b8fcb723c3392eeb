// The plugin's formatted log records with whatever values the game hands back:
// NaN, infinities, the largest floats, any handle, any seat index, seat names of
// any length. Every record must stay one line of at most 255 characters.

#include "base/log.h"
#include "base/message_buffer.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t longestLine = 255;
// The log is emptied now and then so a long run does not fill the disk.
constexpr unsigned recordsPerLogFile = 4096;

unsigned recordsWritten = 0;
char scratchDirectory[] = "/tmp/volmira-fuzz-XXXXXX";

[[noreturn]] void fail(const char* what, std::size_t length) {
    std::fprintf(stderr, "%s: %zu characters\n", what, length);
    std::abort();
}

float anyFloat(FuzzedDataProvider& input) {
    return std::bit_cast<float>(input.ConsumeIntegral<std::uint32_t>());
}

// The placeholders of every record the plugin formats, fed with arbitrary values.
void writeRecord(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
        logFormatted("control %i", input.ConsumeIntegral<int>());
        break;
    case 1:
        logFormatted("seat %i swap %i", input.ConsumeIntegral<int>(), input.ConsumeIntegral<int>());
        break;
    case 2:
        logFormatted("aimed at the vehicle %u", input.ConsumeIntegral<std::uint32_t>());
        break;
    case 3:
        logFormatted("drive to waypoint { %5.3f, %5.3f, %5.3f }", anyFloat(input), anyFloat(input),
                     anyFloat(input));
        break;
    default:
        logFormatted("rotation { %5.3f, %5.3f, %5.3f } step %5.3f delta %5.3f", anyFloat(input),
                     anyFloat(input), anyFloat(input), anyFloat(input), anyFloat(input));
        break;
    }
}

// The help texts go through the same block; a seat name is any text.
void formatText(FuzzedDataProvider& input) {
    const char* text =
        input.ConsumeBool()
            ? formatMessage("passenger %d", input.ConsumeIntegral<int>())
            : formatMessage("Changed seat to %s", input.ConsumeRandomLengthString(4096).c_str());
    const std::size_t length = std::strlen(text);
    if (length > longestLine) {
        fail("formatted text too long", length);
    }
}

std::string logPath;

// The log is opened by its relative name; only the opening happens in the
// scratch directory, so libFuzzer's own files stay where it was started.
void openScratchLog() {
    const int startDirectory = open(".", O_RDONLY | O_DIRECTORY);
    if (startDirectory < 0 || chdir(scratchDirectory) != 0) {
        std::perror("volmira-fuzz: scratch directory");
        std::abort();
    }
    openLog();
    if (fchdir(startDirectory) != 0) {
        std::perror("volmira-fuzz: start directory");
        std::abort();
    }
    close(startDirectory);
}

off_t logSize() {
    struct stat status {};
    return stat(logPath.c_str(), &status) == 0 ? status.st_size : -1;
}

void removeScratchDirectory() {
    unlink(logPath.c_str());
    rmdir(scratchDirectory);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (mkdtemp(scratchDirectory) == nullptr) {
        std::perror("volmira-fuzz: scratch directory");
        std::abort();
    }
    logPath = std::string(scratchDirectory) + "/Volmira.log";
    std::atexit(removeScratchDirectory);
    openScratchLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    if (++recordsWritten % recordsPerLogFile == 0) {
        openScratchLog();
    }
    if (input.ConsumeBool()) {
        formatText(input);
        return 0;
    }
    const off_t before = logSize();
    writeRecord(input);
    const off_t written = logSize() - before;
    // The record and its line break, nothing more and nothing less.
    if (written < 1 || static_cast<std::size_t>(written) > longestLine + 1) {
        fail("log record out of bounds", static_cast<std::size_t>(written));
    }
    return 0;
}
