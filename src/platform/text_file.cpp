#include "platform/text_file.h"

#if defined(_WIN32)
#include <share.h>
#endif

namespace platform {
namespace {

std::FILE* openShared(const char* name, const char* mode) {
#if defined(_WIN32)
    // fopen shares too, but only _fsopen says so; the Microsoft compiler's
    // fopen_s would lock other programs out of the file.
    return _fsopen(name, mode, _SH_DENYNO);
#else
    return std::fopen(name, mode);
#endif
}

} // namespace

std::FILE* openTextForWriting(const char* name) { return openShared(name, "w"); }

std::FILE* openTextForReading(const char* name) { return openShared(name, "r"); }

void writeLine(std::FILE* file, const char* text) {
    // The stream's error indicator stays set once a write or flush has failed:
    // it is the failed state.
    if (std::ferror(file) != 0) {
        return;
    }
    std::fputs(text, file);
    std::fputc('\n', file);
    std::fflush(file);
}

int readByte(std::FILE* file) { return std::getc(file); }

void closeFile(std::FILE* file) {
    if (file != nullptr) {
        std::fclose(file);
    }
}

} // namespace platform
