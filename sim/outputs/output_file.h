#pragma once
// A file written through a large buffer: the simulator writes many short lines.

#include <cstdio>
#include <filesystem>
#include <string_view>
#include <vector>

namespace sim {

class OutputFile {
  public:
    explicit OutputFile(const std::filesystem::path& file);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void write(std::string_view text);
    [[gnu::format(printf, 2, 3)]] void format(const char* pattern, ...);

  private:
    std::FILE* stream;
    std::vector<char> buffer;
};

} // namespace sim
