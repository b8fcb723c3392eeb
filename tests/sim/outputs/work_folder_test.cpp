// A work folder that cannot be made is refused at once: /proc takes no new
// folder, not even from the superuser. The refusal is in our words, not the
// library's.

#include "sim/outputs/run_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

TEST(WorkFolder, ThatCannotBeMadeIsAnErrorNotAnotherTry) {
    try {
        sim::WorkFolder("/proc", "volmira-runs");
        ADD_FAILURE() << "made";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()).rfind("cannot create the work folder ", 0), 0u)
            << error.what();
    }
}

} // namespace
