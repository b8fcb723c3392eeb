// An input file is read whole up to its limit: a file of exactly the limit is
// read, one byte more is refused, naming the file.

#include "sim/checks/input_error.h"
#include "sim/checks/path_checks.h"
#include "tests/support/plugin_fixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

using InputFileTest = testing_support::PluginTest;

TEST_F(InputFileTest, IsReadWholeUpToItsLimit) {
    constexpr std::uintmax_t limit = std::uintmax_t{1} << 20;
    struct Row {
        std::uintmax_t size;
        bool read;
    };
    const Row rows[] = {{0, true}, {1, true}, {limit - 1, true}, {limit, true}, {limit + 1, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        const std::filesystem::path file = workDirectory / "input.json";
        const std::string text(row.size, 'x');
        std::ofstream(file, std::ios::binary) << text;
        if (row.read) {
            EXPECT_EQ(sim::readInputFile(file, limit), text);
        } else {
            try {
                sim::readInputFile(file, limit);
                ADD_FAILURE() << "read";
            } catch (const sim::InputError& error) {
                EXPECT_EQ(std::string(error.what()),
                          file.string() + ": larger than 1 MiB, the most this file is read up to");
            }
        }
    }
}

} // namespace
