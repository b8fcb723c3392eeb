// `volmira-sim --version` names the project's version and is no usage error.

#include "tests/support/command_line.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(CommandLineVersion, PrintsTheProjectVersionAndSucceeds) {
    const testing_support::Ended ended = testing_support::runVolmiraSim({"--version"});
    EXPECT_EQ(ended.status, sim::ExitStatus::done);
    EXPECT_EQ(ended.out, "volmira-sim " VOLMIRA_VERSION "\n");
}

} // namespace
