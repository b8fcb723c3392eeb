#pragma once
// A file written through a large buffer: the simulator writes many short lines.
// Every write and the close are checked: a disk that fills up or a device
// that takes nothing (/dev/full) stops the command with the file named
// (exit status 4) instead of leaving a short file behind as if it were whole.
// A file that failed, or that an exception (an interruption among them) left
// unfinished, is removed: nothing half-written stays under its name.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

class OutputFile {
  public:
    explicit OutputFile(const std::filesystem::path& file);
    // Closes the file as close() does, unless an exception is on its way:
    // then it only lets the file go. A temporary's failed close is reported so.
    // NOLINTNEXTLINE(bugprone-exception-escape): on purpose, as said above
    ~OutputFile() noexcept(false);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(std::string_view text);
    [[gnu::format(printf, 2, 3)]] void format(const char* pattern, ...);
    // Writes out what is buffered and closes the file; throws when the system
    // could not take all of it.
    void close();

  private:
    [[noreturn]] void fail(int error);
    void removeUnfinished() const;

    std::filesystem::path path;
    std::string name;
    std::FILE* stream;
    std::vector<char> buffer;
    int exceptionsAtOpen;
};

} // namespace sim
