/*
 * These helpers let tests run volmira-sim's command line inside the test process. runVolmiraSim
 * builds argv, captures both streams around runCommandLine, and strips AddressSanitizer's fibre
 * note from standard error. contentsOf and leftFoldersRemoved let a test compare a folder before
 * and after a command and wait for moved-aside work folders to be removed.
 */
#include "tests/support/command_line.h"

#include "sim/commands/command_line.h"
#include "sim/outputs/folder_removal.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string_view>
#include <thread>

namespace testing_support {

std::string withoutFibreNote(std::string said) {
    constexpr std::string_view note =
        "WARNING: ASan doesn't fully support makecontext/swapcontext functions";
    const std::size_t at = said.find(note);
    if (at == std::string::npos) {
        return said;
    }
    // The whole line holding the note is erased, newline included: "a\n<note>\nb" becomes "a\nb".
    // If the note ends the text without a newline, everything from its line's start is erased.
    const std::size_t start = said.rfind('\n', at);
    const std::size_t lineStart = start == std::string::npos ? 0 : start + 1;
    const std::size_t end = said.find('\n', at);
    return said.erase(lineStart,
                      end == std::string::npos ? std::string::npos : end - lineStart + 1);
}

std::map<std::string, std::string> contentsOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::ostringstream bytes;
        if (entry.is_regular_file()) {
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        }
        // Folders get entries with empty contents, so adding or removing an empty folder still
        // changes the map.
        contents[entry.path().string()] = bytes.str();
    }
    return contents;
}

bool leftFoldersRemoved(const std::filesystem::path& folder) {
    const auto leaving = [&folder] {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with(sim::leavingFolderStem)) {
                return true;
            }
        }
        return false;
    };
    // 3000 tries of 20 ms bound the wait to about a minute. The final check decides the answer.
    for (int tries = 0; tries < 3000 && leaving(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return !leaving();
}

Ended runVolmiraSim(std::vector<std::string> arguments) {
    // runCommandLine expects the program's name first, as main's argv has it. The char pointers
    // point into `arguments`, which outlives the call.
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
