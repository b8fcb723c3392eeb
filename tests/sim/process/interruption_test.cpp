// Ctrl-C or SIGTERM in the middle of a command: its children stop, its work
// folders and unfinished files go, it says so in one line and exits with
// 128 and the signal's number. Each row runs the command in a child process
// of the test and signals it once it is under way: work of minutes, so that
// the signal always comes in its middle.

#include "sim/commands/command_line.h"
#include "tests/support/command_line.h"
#include "tests/support/plugin_fixture.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Row {
    const char* name;
    std::vector<std::string> arguments; // after "--out DIR"
    int signal;
    const char* said;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class InterruptionTest : public testing_support::PluginTest,
                         public testing::WithParamInterface<Row> {};

TEST_P(InterruptionTest, StopsCleanlyWithOneLineAndTheSignalsStatus) {
    const Row& row = GetParam();
    writeFile("long.json", R"({ "seconds": 7200 })");
    const fs::path out = workDirectory / "out";
    std::vector<std::string> arguments{"volmira-sim"};
    arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
    arguments.insert(arguments.end(), {"--out", out.string()});

    const pid_t child = fork();
    if (child == 0) {
        std::freopen((workDirectory / "said.txt").c_str(), "w", stderr);
        std::freopen("/dev/null", "w", stdout);
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        const auto status = sim::runCommandLine(static_cast<int>(argv.size()), argv.data());
        std::fflush(nullptr);
        _exit(static_cast<int>(status));
    }
    // Under way: its folder claimed, and a moment more to be mid-work.
    for (int tries = 0; tries < 200 && !fs::exists(out / ".volmira-sim"); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    kill(child, row.signal);
    int status = 0;
    waitpid(child, &status, 0);

    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 128 + row.signal);
    const std::string said = testing_support::withoutFibreNote(readFile("said.txt"));
    EXPECT_EQ(said, std::string("volmira-sim: ") + row.said +
                        "; its child processes stopped, its work folders and unfinished files "
                        "removed\n");
    std::set<std::string> left;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        left.insert(fs::relative(entry.path(), out).string());
    }
    EXPECT_EQ(left, std::set<std::string>{".volmira-sim"});
}

const Row rows[] = {
    {"SweepAtCtrlC", {"sweep", "--runs", "100"}, SIGINT, "interrupted by SIGINT"},
    {"StudyAtSigterm", {"sensitivity", "--runs", "20"}, SIGTERM, "interrupted by SIGTERM"},
    {"LongRunAtSigterm", {"run", "long.json", "--trace"}, SIGTERM, "interrupted by SIGTERM"},
};

INSTANTIATE_TEST_SUITE_P(Rows, InterruptionTest, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
