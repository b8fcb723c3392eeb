// `volmira-sim --version` names the project's version and is no usage error.

#include "sim/cli.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(CommandLineVersion, PrintsTheProjectVersionAndSucceeds) {
    std::string program = "volmira-sim";
    std::string option = "--version";
    char* arguments[] = {program.data(), option.data()};
    testing::internal::CaptureStdout();
    EXPECT_EQ(sim::runCommandLine(2, arguments), sim::ExitStatus::done);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "volmira-sim " VOLMIRA_VERSION "\n");
}

} // namespace
