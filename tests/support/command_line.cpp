#include "tests/support/command_line.h"

#include "sim/commands/command_line.h"

#include <gtest/gtest.h>
#include <string_view>

namespace testing_support {

std::string withoutFibreNote(std::string said) {
    constexpr std::string_view note =
        "WARNING: ASan doesn't fully support makecontext/swapcontext functions";
    const std::size_t at = said.find(note);
    if (at == std::string::npos) {
        return said;
    }
    const std::size_t start = said.rfind('\n', at);
    const std::size_t lineStart = start == std::string::npos ? 0 : start + 1;
    const std::size_t end = said.find('\n', at);
    return said.erase(lineStart,
                      end == std::string::npos ? std::string::npos : end - lineStart + 1);
}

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
    return {status, testing::internal::GetCapturedStdout(), withoutFibreNote(std::move(said))};
}

} // namespace testing_support
