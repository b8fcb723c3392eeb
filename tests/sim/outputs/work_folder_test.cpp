// A work folder that cannot be made is refused at once: /proc takes no new
// folder, not even from the superuser.

#include "sim/outputs/run_folder.h"

#include <stdexcept>
#include <gtest/gtest.h>

namespace {

TEST(WorkFolder, ThatCannotBeMadeIsAnErrorNotAnotherTry) {
    EXPECT_THROW(sim::WorkFolder("/proc", "volmira-runs"), std::runtime_error);
}

} // namespace
