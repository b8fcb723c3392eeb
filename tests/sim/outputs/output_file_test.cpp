// A write the system does not take stops the command naming the file: a full
// disk never leaves a short file behind as if it were whole.

#include "sim/outputs/output_file.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

struct Row {
    const char* name;
    std::function<void(sim::OutputFile&)> use;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class FullDeviceTest : public testing::TestWithParam<Row> {};

// /dev/full takes the open and refuses every byte with "No space left on device".
TEST_P(FullDeviceTest, StopsNamingTheFile) {
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    try {
        sim::OutputFile file("/dev/full");
        GetParam().use(file);
        file.close();
        FAIL() << "the failed write went unnoticed";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "cannot write /dev/full: No space left on device");
    }
    // What failed is removed only when it is a file of its own: never a device.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

// A file an exception cut off is not left under its name as if it were whole.
TEST(OutputFileTest, AFileLeftUnfinishedByAnExceptionIsRemoved) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "volmira-unfinished-output.csv";
    try {
        sim::OutputFile output(file);
        output.write("half a table\n");
        throw std::runtime_error("interrupted");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

const Row rows[] = {
    // Buffered: the failure shows when the buffer is written out, at the close.
    {"ShortWriteThenClose", [](sim::OutputFile& file) { file.write("a line\n"); }},
    {"FormatThenClose", [](sim::OutputFile& file) { file.format("%d,%s\n", 1, "x"); }},
    // Larger than the buffer: the write itself fails.
    {"WriteLargerThanTheBuffer",
     [](sim::OutputFile& file) { file.write(std::string(3 << 20, 'x')); }},
    // The destructor closes a file no one closed, and reports it too.
    {"LeftToTheDestructor",
     [](sim::OutputFile&) {
         { sim::OutputFile("/dev/full").write("a line\n"); }
     }},
};

INSTANTIATE_TEST_SUITE_P(Rows, FullDeviceTest, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
