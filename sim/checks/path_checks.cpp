#include "sim/checks/path_checks.h"

#include "sim/checks/short_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

namespace sim {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuse(const fs::path& path, const std::string& why) {
    throw InputError(shortPath(path) + ": " + why);
}

std::string systemReason(int error) { return std::strerror(error); }

// What a path that is there but is no folder is, in a refusal.
const char* kindOf(const fs::file_status& status) {
    switch (status.type()) {
    case fs::file_type::character:
    case fs::file_type::block:
        return "a device";
    case fs::file_type::fifo:
        return "a pipe";
    case fs::file_type::socket:
        return "a socket";
    case fs::file_type::directory:
        return "a folder";
    default:
        return "a file";
    }
}

// An empty argument would quietly stand for the working folder.
void refuseEmpty(const fs::path& path) {
    if (path.empty()) {
        throw InputError("an empty path where a path belongs");
    }
}

// The status of `path`, or the reason it cannot be known (a parent folder
// that cannot be searched); a path that does not exist is no error here.
fs::file_status statusOf(const fs::path& path, const std::string& verb) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error && error != std::errc::no_such_file_or_directory &&
        error != std::errc::not_a_directory) {
        refuse(path, "cannot be " + verb + ": " + error.message());
    }
    return status;
}

// Whether a folder takes a new file is known for sure only by making one:
// permissions say nothing of a read-only mount, nor of what the system lets
// the superuser do. The errno of the failure, none when it took it.
std::optional<int> newFileRefused(const fs::path& folder) {
    const fs::path probe = folder / ".volmira-sim-probe";
    errno = 0;
    std::FILE* file = std::fopen(probe.string().c_str(), "wb");
    if (file == nullptr) {
        return errno != 0 ? errno : EACCES;
    }
    std::fclose(file);
    std::error_code ignored;
    fs::remove(probe, ignored);
    return std::nullopt;
}

// Why `folder`, which does not exist, could not be made, if it could not.
std::optional<std::string> whyNotCreatable(const fs::path& folder) {
    fs::path existing = fs::absolute(folder).parent_path();
    while (!fs::exists(statusOf(existing, "created")) && existing.has_relative_path()) {
        existing = existing.parent_path();
    }
    if (!fs::is_directory(statusOf(existing, "created"))) {
        return "cannot be created: " + shortPath(existing) + " is a file";
    }
    if (const std::optional<int> error = newFileRefused(existing)) {
        return "cannot be created in " + shortPath(existing) + ": " + systemReason(*error);
    }
    return std::nullopt;
}

} // namespace

void checkInputFile(const fs::path& file) {
    refuseEmpty(file);
    const fs::file_status status = statusOf(file, "read");
    if (!fs::exists(status)) {
        refuse(file, "no such file");
    }
    if (fs::is_directory(status)) {
        refuse(file, "is a folder, not a file");
    }
    // A pipe would block the open, and a device such as /dev/zero never ends.
    if (!fs::is_regular_file(status)) {
        refuse(file, "is not a regular file (a pipe, a device or a socket)");
    }
    errno = 0;
    std::FILE* stream = std::fopen(file.string().c_str(), "rb");
    if (stream == nullptr) {
        refuse(file, "cannot be read: " + systemReason(errno != 0 ? errno : EACCES));
    }
    std::fclose(stream);
}

std::string readInputFile(const fs::path& file, std::uintmax_t limit) {
    checkInputFile(file);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        refuse(file, "cannot be read: " + error.message());
    }
    if (size > limit) {
        refuse(file, "larger than " + std::to_string(limit / (std::uintmax_t{1} << 20)) +
                         " MiB, the most this file is read up to");
    }
    std::FILE* stream = std::fopen(file.string().c_str(), "rb");
    if (stream == nullptr) {
        refuse(file, "cannot be read: " + systemReason(errno != 0 ? errno : EACCES));
    }
    // Read to the limit and one byte more, whatever the size said: a file that
    // grows while it is read is held to the limit as well.
    std::string text(static_cast<std::size_t>(std::min(size, limit)) + 1, '\0');
    std::size_t length = 0;
    while (length < text.size()) {
        const std::size_t got = std::fread(text.data() + length, 1, text.size() - length, stream);
        if (got == 0) {
            break;
        }
        length += got;
        if (length == text.size() && length <= limit) {
            text.resize(std::min<std::uintmax_t>(limit + 1, text.size() * 2));
        }
    }
    const bool failed = std::ferror(stream) != 0;
    std::fclose(stream);
    if (failed) {
        refuse(file, "cannot be read");
    }
    if (length > limit) {
        refuse(file, "larger than " + std::to_string(limit / (std::uintmax_t{1} << 20)) +
                         " MiB, the most this file is read up to");
    }
    text.resize(length);
    return text;
}

std::optional<fs::path> placeInside(const fs::path& folder, const fs::path& file) {
    if (folder.empty() || file.empty()) {
        return std::nullopt;
    }
    std::error_code error;
    const fs::path within = fs::weakly_canonical(fs::absolute(folder), error);
    const fs::path at = error ? fs::path() : fs::weakly_canonical(fs::absolute(file), error);
    if (error) {
        return std::nullopt;
    }
    const auto [folderEnd, fileAt] =
        std::mismatch(within.begin(), within.end(), at.begin(), at.end());
    if (folderEnd != within.end() || fileAt == at.end()) {
        return std::nullopt;
    }
    fs::path place;
    for (auto part = fileAt; part != at.end(); ++part) {
        place /= *part;
    }
    return place;
}

void checkOutputFolder(const fs::path& folder) {
    refuseEmpty(folder);
    const fs::file_status status = statusOf(folder, "written");
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) {
            refuse(folder, std::string("is ") + kindOf(status) + ", not a folder");
        }
        if (const std::optional<int> error = newFileRefused(folder)) {
            refuse(folder, "cannot be written: " + systemReason(*error));
        }
        return;
    }
    if (const std::optional<std::string> why = whyNotCreatable(folder)) {
        refuse(folder, *why);
    }
}

void checkOutputFile(const fs::path& file) {
    refuseEmpty(file);
    const fs::file_status status = statusOf(file, "written");
    if (fs::is_directory(status)) {
        refuse(file, "is a folder, not a file");
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        refuse(file, std::string("is ") + kindOf(status) + ", not a file");
    }
    if (fs::exists(status)) {
        // Opened for update, which neither truncates it nor makes it.
        errno = 0;
        std::FILE* stream = std::fopen(file.string().c_str(), "r+b");
        if (stream == nullptr) {
            refuse(file, "cannot be written: " + systemReason(errno != 0 ? errno : EACCES));
        }
        std::fclose(stream);
        return;
    }
    const fs::path folder = fs::absolute(file).parent_path();
    if (!fs::exists(statusOf(folder, "written"))) {
        if (const std::optional<std::string> why = whyNotCreatable(folder)) {
            refuse(file, "its folder " + shortPath(folder) + " " + *why);
        }
        return;
    }
    if (!fs::is_directory(statusOf(folder, "written"))) {
        refuse(file, "cannot be written: " + shortPath(folder) + " is a file");
    }
    if (const std::optional<int> error = newFileRefused(folder)) {
        refuse(file, "cannot be written: " + systemReason(*error));
    }
}

} // namespace sim
