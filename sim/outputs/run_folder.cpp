#include "sim/outputs/run_folder.h"

#include "sim/checks/path_checks.h"
#include "sim/outputs/folder_lock.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace sim {
namespace {

namespace fs = std::filesystem;

constexpr const char* claimFileName = ".volmira-sim";

// The commands that wrote into `folder` before, as its .volmira-sim lists them.
std::string earlierCommands(const fs::path& folder) {
    std::ifstream input(folder / claimFileName, std::ios::binary);
    std::ostringstream text;
    text << input.rdbuf();
    return text.str();
}

// Whether `command` is a line of `commands`, the text of a .volmira-sim.
bool listed(const std::string& commands, std::string_view command) {
    // Each line is looked for between newlines, one put before the first. Built
    // by appending: MinGW's GCC 12 takes "\n" + text, once inlined, for an
    // overlapping copy (-Wrestrict, a warning made error).
    std::string text = "\n";
    text.append(commands);
    std::string line = "\n";
    line.append(command).append("\n");
    return text.find(line) != std::string::npos;
}

} // namespace

std::vector<std::string_view> runFolderFiles() {
    return {"Volmira.ini", "Volmira.log", "Volmira.vrec", "natives.trace",
            "screen.txt",  "track.csv",   "summary.json", "flight.svg"};
}

void prepareRunFolder(const fs::path& folder) {
    fs::create_directories(folder);
    for (const std::string_view name : runFolderFiles()) {
        fs::remove(folder / name);
    }
}

void noteWrittenBy(const fs::path& folder, std::string_view command) {
    if (!listed(earlierCommands(folder), command)) {
        std::ofstream(folder / claimFileName, std::ios::binary | std::ios::app) << command << "\n";
    }
}

WorkFolder::WorkFolder(const fs::path& parent, std::string_view stem) {
    fs::create_directories(parent);
    for (int number = 1;; ++number) {
        folder = parent / (std::string(stem) + "-" + std::to_string(number));
        std::error_code error;
        if (fs::create_directory(folder, error)) {
            return;
        }
        if (!fs::exists(fs::symlink_status(folder))) {
            throw fs::filesystem_error("cannot create a work folder", folder, error);
        }
    }
}

WorkFolder::~WorkFolder() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

FolderClaim::FolderClaim(FolderClaim&& other) noexcept : handle(std::exchange(other.handle, -1)) {}

FolderClaim::~FolderClaim() {
    if (handle >= 0) {
        unlockFile(handle);
    }
}

FolderClaim claimOutputFolder(const fs::path& out, std::string_view command,
                              const std::vector<std::string_view>& writes,
                              const std::vector<fs::path>& inputs) {
    checkOutputFolder(out);
    for (const fs::path& input : inputs) {
        const std::optional<fs::path> place = placeInside(out, input);
        if (place &&
            std::find(writes.begin(), writes.end(), place->begin()->string()) != writes.end()) {
            throw InputError(out.string() + ": holds " + input.string() +
                             ", which this command reads and would write over; give another "
                             "--out");
        }
    }
    std::error_code error;
    if (fs::is_directory(out, error)) {
        const std::string commands = earlierCommands(out);
        if (!listed(commands, command)) {
            for (const std::string_view name : writes) {
                if (fs::exists(fs::symlink_status(out / name, error))) {
                    throw InputError((out / name).string() + ": not written by volmira-sim " +
                                     std::string(command) +
                                     ", which would write over it; give an empty --out or move "
                                     "it away");
                }
            }
        }
    }
    fs::create_directories(out);
    const std::optional<long> handle = lockFile(out / claimFileName);
    if (!handle) {
        throw InputError(out.string() + ": another volmira-sim is writing into it (it holds " +
                         (out / claimFileName).string() + "); wait for it or give another --out");
    }
    FolderClaim claim(*handle);
    if (!listed(lockedText(*handle), command)) {
        appendLocked(*handle, std::string(command) + "\n");
    }
    return claim;
}

} // namespace sim
