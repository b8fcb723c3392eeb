#include "tests/support/command_line.h"

#include "sim/cli.h"

#include <gtest/gtest.h>

namespace testing_support {

Ended runVolmiraSim(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "volmira-sim");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const sim::ExitStatus status = sim::runCommandLine(static_cast<int>(argv.size()), argv.data());
    std::string said = testing::internal::GetCapturedStderr();
    return {status, testing::internal::GetCapturedStdout(), std::move(said)};
}

} // namespace testing_support
