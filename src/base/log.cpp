#include "base/log.h"

#include "base/message_buffer.h"
#include "platform/text_file.h"

#include <cstdarg>

namespace {

constexpr const char* logFileName = "Volmira.log";

// Null until the script opens the log, and whenever it could not.
constinit std::FILE* pluginLog = nullptr;

} // namespace

void openLog() {
    // A second script run within one load must not lose its records to the
    // first run's still-open file.
    platform::closeFile(pluginLog);
    pluginLog = platform::openTextForWriting(logFileName);
}

void logRecord(const char* text) {
    if (pluginLog != nullptr) {
        platform::writeLine(pluginLog, text);
    }
}

void logFormatted(const char* format, ...) {
    va_list values;
    va_start(values, format);
    const char* text = formatMessageList(format, values);
    va_end(values);
    logRecord(text);
}
