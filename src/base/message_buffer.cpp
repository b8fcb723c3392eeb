/*
 * Formats printf-style text into one heap block that is freed and allocated again for each call.
 */
#include "base/message_buffer.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::size_t messageBufferSize = 256;

constinit char* messageBuffer = nullptr;

} // namespace

const char* formatMessageList(const char* format, va_list values) {
    // Freeing here makes every text returned earlier invalid.
    std::free(messageBuffer);
    messageBuffer = static_cast<char*>(std::malloc(messageBufferSize));
    if (messageBuffer == nullptr) {
        return "";
    }
    // vsnprintf cuts longer output to 255 characters and always ends it.
    std::vsnprintf(messageBuffer, messageBufferSize, format, values);
    return messageBuffer;
}

const char* formatMessage(const char* format, ...) {
    va_list values;
    va_start(values, format);
    const char* text = formatMessageList(format, values);
    va_end(values);
    return text;
}
