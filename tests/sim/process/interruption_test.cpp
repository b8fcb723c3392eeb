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
#include <map>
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
    // A command that ran to its end into the same --out first: the one signalled
    // replaces its files whole or not at all, so all of them are left as they were.
    std::vector<std::string> before = {};
};

using testing_support::contentsOf;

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
    std::map<std::string, std::string> left{{(out / ".volmira-sim").string(), ""}};
    if (!row.before.empty()) {
        std::vector<std::string> before = row.before;
        before.insert(before.end(), {"--out", out.string()});
        const sim::ExitStatus ran = testing_support::runVolmiraSim(before).status;
        ASSERT_TRUE(ran == sim::ExitStatus::done || ran == sim::ExitStatus::outcome);
        ASSERT_TRUE(testing_support::leftFoldersRemoved(out));
        left = contentsOf(out);
    }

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
    // Under way: its folder claimed (the earlier files moved aside), and a
    // moment more to be mid-work.
    const fs::path claimed = row.before.empty() ? out / ".volmira-sim" : out / ".earlier-outputs-1";
    for (int tries = 0; tries < 200 && !fs::exists(claimed); ++tries) {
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
    EXPECT_TRUE(testing_support::leftFoldersRemoved(out));
    std::map<std::string, std::string> found = contentsOf(out);
    if (row.before.empty()) {
        found[(out / ".volmira-sim").string()] = "";
    }
    EXPECT_TRUE(found == left) << found.size() << " paths left where " << left.size() << " were";
}

const Row rows[] = {
    {"SweepAtCtrlC", {"sweep", "--runs", "100"}, SIGINT, "interrupted by SIGINT"},
    {"StudyAtSigterm", {"sensitivity", "--runs", "20"}, SIGTERM, "interrupted by SIGTERM"},
    {"LongRunAtSigterm", {"run", "long.json", "--trace"}, SIGTERM, "interrupted by SIGTERM"},
    {"SweepOverAFinishedOneAtCtrlC",
     {"sweep", "--runs", "100"},
     SIGINT,
     "interrupted by SIGINT",
     {"sweep", "--runs", "1", "--airstrip", "1"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, InterruptionTest, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
