#include "runtime/log.h"

#include "runtime/message_buffer.h"

#include <cstdarg>
#include <fstream>

namespace {

constexpr const char* logFileName = "Volmira.log";

std::ofstream pluginLog;

} // namespace

void openLog() {
    // A second script run within one load must not lose its records to the
    // first run's still-open file.
    if (pluginLog.is_open()) {
        pluginLog.close();
    }
    pluginLog.clear();
    pluginLog.open(logFileName, std::ios::out | std::ios::trunc);
}

void logRecord(const char* text) { pluginLog << text << '\n' << std::flush; }

void logFormatted(const char* format, ...) {
    va_list values;
    va_start(values, format);
    const char* text = formatMessageList(format, values);
    va_end(values);
    logRecord(text);
}
