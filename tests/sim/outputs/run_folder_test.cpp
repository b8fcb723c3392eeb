// One writer per folder, and working folders that hold only what the command
// made: the claim's lock goes with its holder, even one that crashed, and a
// work folder never takes over a folder that was there.

#include "sim/checks/input_error.h"
#include "sim/outputs/run_folder.h"
#include "tests/support/command_line.h"
#include "tests/support/plugin_fixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class RunFolderTest : public testing_support::PluginTest {};

TEST_F(RunFolderTest, AClaimIsRefusedWhileHeldAndFreeOnceItsHolderEnds) {
    const fs::path out = workDirectory / "out";
    {
        const sim::FolderClaim first = sim::claimOutputFolder(out, "sweep", {}, {});
        EXPECT_THROW(sim::claimOutputFolder(out, "sweep", {}, {}), sim::InputError);
    }
    EXPECT_NO_THROW(sim::claimOutputFolder(out, "sweep", {}, {}));

    // A holder that dies without letting go (a crash, a kill) leaves no lock.
    const pid_t child = fork();
    if (child == 0) {
        // Never let go: the process ends with the claim still held.
        static_cast<void>(new sim::FolderClaim(sim::claimOutputFolder(out, "sweep", {}, {})));
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_NO_THROW(sim::claimOutputFolder(out, "sweep", {}, {}));
}

// The claim's mark stays in the user's folder: a plain file its owner reads
// and writes (the umask may take more away), nothing executable or sticky.
TEST_F(RunFolderTest, TheClaimsMarkIsAPlainFileItsOwnerReadsAndWrites) {
    const fs::path out = workDirectory / "out";
    { const sim::FolderClaim claim = sim::claimOutputFolder(out, "sweep", {}, {}); }
    const fs::perms mode = fs::status(out / ".volmira-sim").permissions();
    EXPECT_EQ(mode & (fs::perms::owner_read | fs::perms::owner_write),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(mode & ~(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                       fs::perms::others_read),
              fs::perms::none);
}

TEST_F(RunFolderTest, AFolderTheSameCommandWroteIsItsOwnAnotherCommandsIsNot) {
    const fs::path out = workDirectory / "out";
    fs::create_directories(out / "runs");
    EXPECT_THROW(sim::claimOutputFolder(out, "sweep", {"sweep.csv", "runs"}, {}), sim::InputError);
    fs::remove(out / "runs");
    {
        const sim::FolderClaim claim =
            sim::claimOutputFolder(out, "sweep", {"sweep.csv", "runs"}, {});
    }
    fs::create_directories(out / "runs");
    EXPECT_NO_THROW(sim::claimOutputFolder(out, "sweep", {"sweep.csv", "runs"}, {}));
    fs::create_directories(out / "runs");
    EXPECT_THROW(sim::claimOutputFolder(out, "calibrate", {"runs"}, {}), sim::InputError);
}

// A second sweep with fewer runs leaves none of the first's: its runs/ goes
// whole, unless someone else's file or link lies in it; one cut short (Ctrl-C)
// leaves the first's whole, its table beside its runs; a work folder a killed
// command left goes with the next claim.
TEST_F(RunFolderTest, AnEarlierRunOfTheCommandIsReplacedWholeOrRefused) {
    const fs::path out = workDirectory / "out";
    const std::vector<std::string_view> writes{"sweep.csv", "runs"};
    { const sim::FolderClaim first = sim::claimOutputFolder(out, "sweep", writes, {}); }
    fs::create_directories(out / "runs/airstrip-1/run-09");
    writeFile("out/runs/airstrip-1/run-09/track.csv", "a run's\n");
    writeFile("out/runs/airstrip-1/run-09/scenario.json", "{}\n");
    writeFile("out/sweep.csv", "the first sweep's\n");
    fs::create_directories(out / ".sensitivity-runs-3/base");
    writeFile("out/notes.txt", "the user's\n");

    writeFile("out/runs/notes.txt", "the user's\n");
    EXPECT_THROW(sim::claimOutputFolder(out, "sweep", writes, {}), sim::InputError);
    EXPECT_TRUE(fs::exists(out / "runs/airstrip-1/run-09/track.csv"));

    fs::remove(out / "runs/notes.txt");
    // A link is someone else's too, to a folder as to a file.
    fs::create_directories(workDirectory / "users");
    fs::create_directory_symlink(workDirectory / "users", out / "runs/airstrip-1/theirs");
    EXPECT_THROW(sim::claimOutputFolder(out, "sweep", writes, {}), sim::InputError);
    EXPECT_TRUE(fs::is_symlink(out / "runs/airstrip-1/theirs"));

    fs::remove(out / "runs/airstrip-1/theirs");
    {
        const sim::FolderClaim cutShort = sim::claimOutputFolder(out, "sweep", writes, {});
        EXPECT_FALSE(fs::exists(out / "runs"));
        EXPECT_FALSE(fs::exists(out / "sweep.csv"));
        fs::create_directories(out / "runs/airstrip-2/run-00");
        writeFile("out/runs/airstrip-2/run-00/track.csv", "a run cut short\n");
        writeFile("out/sweep.csv", "half a table\n");
    }
    EXPECT_EQ(readFile((out / "runs/airstrip-1/run-09/track.csv").string()), "a run's\n");
    EXPECT_EQ(readFile((out / "sweep.csv").string()), "the first sweep's\n");
    EXPECT_FALSE(fs::exists(out / "runs/airstrip-2"));
    {
        sim::FolderClaim second = sim::claimOutputFolder(out, "sweep", writes, {});
        writeFile("out/sweep.csv", "the second sweep's\n");
        second.replaceEarlier();
    }
    EXPECT_FALSE(fs::exists(out / "runs"));
    EXPECT_EQ(readFile((out / "sweep.csv").string()), "the second sweep's\n");
    EXPECT_FALSE(fs::exists(out / ".sensitivity-runs-3"));
    EXPECT_EQ(readFile((out / "notes.txt").string()), "the user's\n");
    EXPECT_TRUE(testing_support::leftFoldersRemoved(out));
}

TEST_F(RunFolderTest, AWorkFolderIsNewAndGoesWithOnlyWhatItHeld) {
    writeFile("runs-1", "");
    fs::create_directory(workDirectory / "runs-2");
    writeFile("runs-2/notes.txt", "the user's\n");
    fs::path made;
    {
        const sim::WorkFolder work(workDirectory, "runs");
        made = work.path();
        EXPECT_EQ(made, workDirectory / "runs-3");
        writeFile("runs-3/track.csv", "a run's\n");
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_EQ(readFile((workDirectory / "runs-2/notes.txt").string()), "the user's\n");
    EXPECT_TRUE(testing_support::leftFoldersRemoved(workDirectory));
}

// A study's runs took a minute to delete, the command silent and deaf to
// Ctrl-C meanwhile: they go aside at once and are removed by a process that
// holds nothing of the command's, so the folder is free as the command ends.
TEST_F(RunFolderTest, AWorkFolderLeavesAtOnceAndHoldsNoClaimWhileItIsRemoved) {
    const fs::path out = workDirectory / "out";
    fs::path made;
    {
        const sim::FolderClaim claim = sim::claimOutputFolder(out, "sensitivity", {}, {});
        const sim::WorkFolder work(out, ".sensitivity-runs");
        made = work.path();
        for (int run = 0; run < 2000; ++run) {
            fs::create_directories(made / std::to_string(run % 40));
            writeFile(
                fs::relative(made / std::to_string(run % 40) / std::to_string(run), workDirectory)
                    .string(),
                "a run's\n");
        }
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_NO_THROW(sim::claimOutputFolder(out, "sensitivity", {}, {}));
    EXPECT_TRUE(testing_support::leftFoldersRemoved(out));
}

} // namespace
