/*
 * Opens a file for binary writing behind a 1 MiB buffer and checks every write, the final flush
 * and the close. On any failure it closes the stream, removes the file if it is a regular file,
 * and throws a runtime_error naming it. The destructor closes normally unless more exceptions are
 * in flight than at construction; then it only closes the stream and removes the file.
 */
#include "sim/outputs/output_file.h"

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <system_error>

namespace sim {

OutputFile::OutputFile(const std::filesystem::path& file)
    : path(file), name(file.string()), stream(std::fopen(file.string().c_str(), "wb")),
      buffer(1 << 20), exceptionsAtOpen(std::uncaught_exceptions()) {
    if (stream == nullptr) {
        throw std::runtime_error("cannot write " + name + ": " + std::strerror(errno));
    }
    std::setvbuf(stream, buffer.data(), _IOFBF, buffer.size());
}

// NOLINTNEXTLINE(bugprone-exception-escape): a failed close is reported, not lost
OutputFile::~OutputFile() noexcept(false) {
    if (stream == nullptr) {
        return;
    }
    // Comparing with the count at construction lets an OutputFile made during unwinding still
    // close and report normally.
    if (std::uncaught_exceptions() > exceptionsAtOpen) {
        std::fclose(stream);
        removeUnfinished();
        return;
    }
    close();
}

// Only a regular file of its own name: never a device it was pointed at
// (/dev/full), nor what a link leads to.
void OutputFile::removeUnfinished() const {
    std::error_code ignored;
    if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored))) {
        std::filesystem::remove(path, ignored);
    }
}

void OutputFile::fail(int error) {
    if (stream != nullptr) {
        std::fclose(stream);
        stream = nullptr;
    }
    removeUnfinished();
    // A failed call may leave errno at 0; EIO is reported then.
    throw std::runtime_error("cannot write " + name + ": " +
                             std::strerror(error != 0 ? error : EIO));
}

void OutputFile::write(std::string_view text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size()) {
        fail(errno);
    }
}

void OutputFile::format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    errno = 0;
    const int written = std::vfprintf(stream, pattern, arguments);
    va_end(arguments);
    if (written < 0) {
        fail(errno);
    }
}

void OutputFile::close() {
    if (stream == nullptr) {
        return;
    }
    errno = 0;
    const bool flushed = std::fflush(stream) == 0;
    // Saved at once because fclose may change errno; a failed flush is reported with its own error
    // rather than the close's.
    const int error = errno;
    std::FILE* closing = stream;
    // Cleared before fclose so that fail() does not close the same stream again.
    stream = nullptr;
    if (std::fclose(closing) != 0 || !flushed) {
        fail(flushed ? errno : error);
    }
}

} // namespace sim
