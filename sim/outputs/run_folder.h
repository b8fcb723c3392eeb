#pragma once
// The folders commands write into. A command writes only into an --out it has
// claimed: one where none of its inputs lies at a place it writes, that no
// other volmira-sim is writing into, and where every file it would write over
// was written by the same command before. Within it, a run's folder holds only that run: the
// files a run or a replay writes are removed by name before it starts, so that
// a Volmira.ini an earlier run left cannot change the key, nor an earlier log
// run on into this one. The same scenario gives the same bytes in any folder.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// The files a run or a replay writes in its folder.
std::vector<std::string_view> runFolderFiles();

// Makes `folder` if need be and removes from it every file a run or a replay
// writes; anything else in it stays.
void prepareRunFolder(const std::filesystem::path& folder);

// An --out taken by one command for as long as the claim lives: a lock held on
// its `.volmira-sim` file, which also lists the commands that wrote there. The
// lock goes with the process, so a command that crashed leaves none behind.
//
// What the same command wrote there before is replaced whole or not at all:
// the claim moves it aside, and it goes once the command has written all it
// writes (`replaceEarlier`), or comes back, in place of whatever the command
// wrote, when the claim ends without that (Ctrl-C, a failure).
class FolderClaim {
  public:
    FolderClaim(FolderClaim&& other) noexcept;
    FolderClaim& operator=(FolderClaim&&) = delete;
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;
    ~FolderClaim();

    // The command has written all it writes: the earlier files go for good.
    void replaceEarlier();

  private:
    friend FolderClaim claimOutputFolder(const std::filesystem::path&, std::string_view,
                                         const std::vector<std::string_view>&,
                                         const std::vector<std::filesystem::path>&);
    explicit FolderClaim(long handle) : handle(handle) {}
    long handle;
    std::filesystem::path out;
    std::filesystem::path earlier;  // where the earlier files wait, if any
    std::vector<std::string> moved; // their names, in `out` and in `earlier` alike
};

// Checks `out` (checkOutputFolder) and refuses it, with InputError, when one
// of `inputs` lies at one of `writes` (the files and folders `command` writes
// or removes there) or inside such a folder, when another volmira-sim holds
// it, or when it holds one of `writes` and no `command` ever wrote there; then
// makes it and claims it. Called once every other check has passed: a refusal
// leaves nothing.
FolderClaim claimOutputFolder(const std::filesystem::path& out, std::string_view command,
                              const std::vector<std::string_view>& writes,
                              const std::vector<std::filesystem::path>& inputs);

// Checks a file a command writes outside its --out (run's --record) as the
// folder's claim checks the folder: refused, with InputError, when it is no
// regular file (a folder, a device such as /dev/null, a pipe), cannot be
// written, is one of `inputs` (the modules the command loads among them),
// lies at one of `writes` in `out`, or exists and does not start with
// `signature`, the bytes every such file the tool writes starts with.
void checkOtherOutput(const std::filesystem::path& file, const std::filesystem::path& out,
                      const std::vector<std::string_view>& writes,
                      const std::vector<std::filesystem::path>& inputs, std::string_view signature);

// Notes in `folder`'s .volmira-sim that `command` wrote there: a sweep's run
// folder holds what `volmira-sim run` writes, and may be run again in place.
void noteWrittenBy(const std::filesystem::path& folder, std::string_view command);

// A folder made afresh for a command's working runs, under a name that did
// not exist (`stem` and a number), and removed with all in it when the value
// goes (removeFolderSoon: the command does not wait for it): nothing in it was
// there before the command made it.
class WorkFolder {
  public:
    WorkFolder(const std::filesystem::path& parent, std::string_view stem);
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

  private:
    std::filesystem::path folder;
};

} // namespace sim
