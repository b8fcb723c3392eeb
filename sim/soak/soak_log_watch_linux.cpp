/*
 * Reads only the bytes appended since the last look and splits them on newlines to count lines and
 * track the longest. A line that has no newline yet waits in partialLine for a later look.
 */
#include "sim/soak/soak_log_watch.h"

#include <algorithm>
#include <fstream>
#include <sys/stat.h>

namespace sim {
namespace {

constexpr const char* logName = "Volmira.log";

} // namespace

void LogWatch::fromStart() {
    offset = 0;
    partialLine.clear();
}

void LogWatch::look() {
    struct stat status {};
    if (stat(logName, &status) != 0 || !S_ISREG(status.st_mode)) {
        return;
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    // A file smaller than the offset has been rewritten, so it is reread from its start.
    if (size < offset) {
        fromStart();
    }
    if (size == offset) {
        return;
    }
    std::ifstream log(logName, std::ios::binary);
    log.seekg(static_cast<std::streamoff>(offset));
    std::string added(size - offset, '\0');
    log.read(added.data(), static_cast<std::streamsize>(added.size()));
    added.resize(static_cast<std::size_t>(log.gcount()));
    offset += added.size();
    for (const char byte : added) {
        if (byte != '\n') {
            partialLine += byte;
            continue;
        }
        ++lineCount;
        longestLine = std::max(longestLine, partialLine.size());
        partialLine.clear();
    }
}

} // namespace sim
