// Bad command lines and files: each ends in one line naming what is wrong and
// a documented exit status, before the first frame, with nothing written.

#include "sim/cli.h"
#include "tests/support/plugin_fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The scenario every row writes unless it gives its own: one key, which the rows that test a
// scenario's content replace.
const char* const usable = R"({ "seconds": 1 })";

// What a row makes in the test's folder before the command runs.
enum class Setup { Nothing, UnreadableScenario, ReadOnlyOut };

// One refusal case: the command line to run, what must be said and returned, and what the folder
// must hold first.
struct Row {
    const char* name;
    // "{dir}" stands for the test's folder; a scenario.json that can be used,
    // a file named file, a folder named folder and a text.vrec are there.
    // "{recordings}" for the regression recordings of the source tree.
    std::vector<std::string> arguments;
    // The status runCommandLine must return: the rows expect 2, and 3 only for a plugin file that
    // cannot be loaded as a module.
    int status;
    // A part of standard error, not the whole line: rows such as "file/out: cannot be created: "
    // stop before the system's own reason, which may vary.
    const char* message;
    Setup setup = Setup::Nothing;
    const char* scenario = usable;
};

// Lets gtest show a failing parameter by its name rather than dumping the struct's bytes.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Every path under `folder` with the bytes of each file: what must not change.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    // Folders map to an empty text and files to their bytes, so comparing two snapshots catches a
    // new file, a new folder or a changed byte alike.
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ostringstream bytes;
        if (entry.is_regular_file()) {
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        }
        contents[entry.path().string()] = bytes.str();
    }
    return contents;
}

// The superuser reads and writes whatever the permissions say.
bool permissionsHold(const fs::path& unreadable, const fs::path& readOnly) {
    // If a file with no permissions still opens, as it does for the superuser, the row's "cannot
    // be read" can never happen.
    if (!unreadable.empty() && std::ifstream(unreadable).is_open()) {
        return false;
    }
    if (!readOnly.empty()) {
        // A file created in the read-only folder means writes are not refused; it is removed so
        // the folder holds only what the setup made.
        std::FILE* probe = std::fopen((readOnly / "probe").string().c_str(), "wb");
        if (probe != nullptr) {
            std::fclose(probe);
            fs::remove(readOnly / "probe");
            return false;
        }
    }
    // Both probes were refused, so the permission failure the row expects can occur.
    return true;
}

class CommandLineTest : public testing_support::PluginTest,
                        public testing::WithParamInterface<Row> {};

TEST_P(CommandLineTest, RefusesWithOneLineAndItsStatusAndWritesNothing) {
    const Row& row = GetParam();
    // Every row gets the same fixtures, so any "{dir}/file", "{dir}/folder" or "{dir}/text.vrec"
    // in its arguments exists whether it is used or not.
    writeFile("scenario.json", row.scenario);
    writeFile("file", "a file, not a folder\n");
    writeFile("text.vrec", "not a recording\n");
    fs::create_directory(workDirectory / "folder");
    if (row.setup == Setup::UnreadableScenario) {
        fs::permissions(workDirectory / "scenario.json", fs::perms::none);
        if (!permissionsHold(workDirectory / "scenario.json", {})) {
            GTEST_SKIP() << "this user reads files whatever their permissions";
        }
    } else if (row.setup == Setup::ReadOnlyOut) {
        fs::create_directory(workDirectory / "out");
        // Read and search without write: the folder can be listed and entered, but nothing can be
        // created in it.
        fs::permissions(workDirectory / "out", fs::perms::owner_read | fs::perms::owner_exec);
        if (!permissionsHold({}, workDirectory / "out")) {
            GTEST_SKIP() << "this user writes folders whatever their permissions";
        }
    }
    // The program name fills argv[0], as a shell would, so the row's arguments start at argv[1].
    std::vector<std::string> arguments{"volmira-sim"};
    for (std::string argument : row.arguments) {
        // Only the first "{dir}" is replaced; 5 and 12 are the lengths of "{dir}" and
        // "{recordings}".
        if (const std::size_t at = argument.find("{dir}"); at != std::string::npos) {
            argument.replace(at, 5, workDirectory.string());
        }
        if (const std::size_t at = argument.find("{recordings}"); at != std::string::npos) {
            argument.replace(at, 12, VOLMIRA_SOURCE_DIR "/tests/recordings");
        }
        arguments.push_back(argument);
    }
    // The pointers point into the strings of `arguments`, which must stay unchanged until
    // runCommandLine returns; data() gives the non-const char* that argv needs.
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    // Taken after the setup and the permission probes, so only what the command itself writes can
    // make the two snapshots differ.
    const auto before = contentsOf(workDirectory);

    // Both streams are captured so nothing the command says reaches the test's own output.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = sim::runCommandLine(static_cast<int>(argv.size()), argv.data());
    const std::string said = testing::internal::GetCapturedStderr();
    // Ends the stdout capture; what it printed is not checked.
    testing::internal::GetCapturedStdout();

    EXPECT_EQ(status, row.status);
    EXPECT_NE(said.find(row.message), std::string::npos) << said;
    // Exactly one newline: the whole refusal is a single line.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // Nothing created, removed or changed under the test's folder, even for rows refused late,
    // after their arguments were read.
    EXPECT_EQ(contentsOf(workDirectory), before);
}

// All but the plugin row expect status 2; each row's message is checked as a substring, after its
// arguments have "{dir}" and "{recordings}" replaced.
const Row rows[] = {
    {"UnknownCommand",
     {"bogus"},
     2,
     "volmira-sim: unknown command \"bogus\"; the commands are run, replay, sweep, sensitivity, "
     "soak, compare, calibrate"},
    {"UnknownOptionBeforeTheScenario", {"run", "--bogus"}, 2, "unknown option --bogus"},
    {"UnknownOptionAfterTheRest",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--bogus=1"},
     2,
     "unknown option --bogus=1 (see volmira-sim run --help)"},
    {"UnknownTopLevelOption", {"--bogus"}, 2, "unknown option --bogus"},
    {"ScenarioMissing",
     {"run", "{dir}/absent.json", "--out", "{dir}/out"},
     2,
     "absent.json: no such file"},
    {"ScenarioIsAFolder",
     {"run", "{dir}/folder", "--out", "{dir}/out"},
     2,
     "folder: is a folder, not a file"},
    {"ScenarioUnreadable",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out"},
     2,
     "scenario.json: cannot be read: Permission denied",
     Setup::UnreadableScenario},
    {"ScenarioWithAnUnknownKey",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out"},
     2,
     "scenario.json: vehicle: unknown key",
     Setup::Nothing,
     R"({ "seconds": 10, "vehicle": [] })"},
    {"ScenarioSecondsBeyondADouble",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out"},
     2,
     "scenario.json: seconds: out of range: 1e400",
     Setup::Nothing,
     R"({ "seconds": 1e400 })"},
    {"ScenarioLongerThanADay",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out"},
     2,
     "scenario.json: seconds: at most 86400 (a simulated day)",
     Setup::Nothing,
     R"({ "seconds": 100000 })"},
    {"OutEmpty",
     {"run", "{dir}/scenario.json", "--out", ""},
     2,
     "volmira-sim: --out: empty; give a value"},
    {"OutIsAFile",
     {"run", "{dir}/scenario.json", "--out", "{dir}/file"},
     2,
     "file: is a file, not a folder"},
    {"OutUnderAFile",
     {"run", "{dir}/scenario.json", "--out", "{dir}/file/out"},
     2,
     "file/out: cannot be created: "},
    {"OutReadOnly",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out"},
     2,
     "out: cannot be written: Permission denied",
     Setup::ReadOnlyOut},
    // Linux's /proc takes no new file, whoever asks.
    {"OutCannotBeCreated",
     {"run", "{dir}/scenario.json", "--out", "/proc/volmira-out"},
     2,
     "/proc/volmira-out: cannot be created in /proc: "},
    {"RecordIntoAFolder",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--record", "{dir}/folder"},
     2,
     "folder: is a folder, not a file"},
    {"RecordUnderAFile",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--record", "{dir}/file/deeper/a.vrec"},
     2,
     "file/deeper/a.vrec: its folder "},
    {"RecordWhereNothingCanBeWritten",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--record", "/proc/a.vrec"},
     2,
     "/proc/a.vrec: cannot be written: "},
    {"PluginMissing",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--plugin", "{dir}/absent.so"},
     2,
     "absent.so: no such file"},
    {"PluginThatIsNoModule",
     {"run", "{dir}/scenario.json", "--out", "{dir}/out", "--plugin", "{dir}/file"},
     3,
     "file: cannot be loaded: "},
    {"RecordingMissing",
     {"replay", "{dir}/absent.vrec", "--out", "{dir}/out"},
     2,
     "absent.vrec: no such file"},
    {"RecordingIsAFolder",
     {"replay", "{dir}/folder", "--out", "{dir}/out"},
     2,
     "folder: is a folder, not a file"},
    {"RecordingOfAnotherKind",
     {"replay", "{dir}/text.vrec", "--out", "{dir}/out"},
     2,
     "text.vrec: refused: not a Volmira recording"},
    {"ReplayOutIsAFile",
     {"replay", "{recordings}/takeover.vrec", "--out", "{dir}/file"},
     2,
     "file: is a file, not a folder"},
    {"SweepOutIsAFile", {"sweep", "--out", "{dir}/file"}, 2, "file: is a file, not a folder"},
    {"SweepUnknownModel",
     {"sweep", "--out", "{dir}/out", "--model", "zeppelin"},
     2,
     "--model: no plane model named \"zeppelin\"; the plane models are airliner, fighter, giant, "
     "jumbo, trainer, or the game's names of them: cargoplane, duster, jet, lazer, miljet"},
    {"SoakOutIsAFile",
     {"soak", "--seconds", "1", "--out", "{dir}/file"},
     2,
     "file: is a file, not a folder"},
};

// Each case is named by its row's name, so the names must be unique and usable as gtest names.
INSTANTIATE_TEST_SUITE_P(Rows, CommandLineTest, testing::ValuesIn(rows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
