#include "sim/outputs/output_file.h"

#include <cstdarg>
#include <stdexcept>

namespace sim {

OutputFile::OutputFile(const std::filesystem::path& file)
    : stream(std::fopen(file.string().c_str(), "wb")), buffer(1 << 20) {
    if (stream == nullptr) {
        throw std::runtime_error("cannot write " + file.string());
    }
    std::setvbuf(stream, buffer.data(), _IOFBF, buffer.size());
}

OutputFile::~OutputFile() { std::fclose(stream); }

void OutputFile::write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

void OutputFile::format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::vfprintf(stream, pattern, arguments);
    va_end(arguments);
}

} // namespace sim
