#include "sim/outputs/run_folder.h"

#include "sim/checks/path_checks.h"
#include "sim/checks/short_text.h"
#include "sim/outputs/folder_lock.h"
#include "sim/outputs/folder_removal.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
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

// The folders a command makes afresh for its working runs (WorkFolder), each
// a stem and a number.
constexpr std::string_view earlierFolderStem = ".earlier-outputs";
constexpr std::string_view workFolderStems[] = {".sensitivity-runs", ".calibrate-runs",
                                                ".band-runs", leavingFolderStem, earlierFolderStem};

// Makes a folder under `parent` named `stem` and the first number not taken.
fs::path freshFolder(const fs::path& parent, std::string_view stem) {
    fs::create_directories(parent);
    for (int number = 1;; ++number) {
        fs::path folder = parent / (std::string(stem) + "-" + std::to_string(number));
        std::error_code error;
        if (fs::create_directory(folder, error)) {
            return folder;
        }
        if (!fs::exists(fs::symlink_status(folder))) {
            throw std::runtime_error("cannot create the work folder " + shortPath(folder) + ": " +
                                     error.message());
        }
    }
}

// Whether `name` is a file a run writes in its folder, or its scenario.
bool runFile(const std::string& name) {
    const std::vector<std::string_view> files = runFolderFiles();
    return name == "scenario.json" || name == claimFileName ||
           std::find(files.begin(), files.end(), name) != files.end();
}

// A folder a command wrote (a sweep's runs/, compare's world/) holds run
// folders and nothing else: anything of another name was put there by
// someone else, and the folder is not the command's to replace.
void refuseForeignFiles(const fs::path& place, std::string_view command) {
    if (!fs::is_directory(fs::symlink_status(place))) {
        return;
    }
    for (auto entry = fs::recursive_directory_iterator(place);
         entry != fs::recursive_directory_iterator(); ++entry) {
        if (!entry->is_directory() || entry->is_symlink()) {
            if (entry->is_symlink() || !runFile(entry->path().filename().string())) {
                throw InputError(shortPath(entry->path()) + ": not written by volmira-sim " +
                                 std::string(command) + ", which would replace " +
                                 shortPath(place) + " whole; move it away or give another --out");
            }
        }
    }
}

constexpr int deepestClaimBelow = 6;

// One writer all the way down: a folder is refused when it lies inside one
// another volmira-sim holds, or holds one that another volmira-sim holds. A
// child this program started again in its parent's folder is the parent's.
void refuseHeldAround(const fs::path& out) {
    std::error_code error;
    const fs::path at = fs::weakly_canonical(fs::absolute(out), error);
    if (error) {
        return;
    }
    const std::optional<fs::path> parents = folderHeldByParent();
    for (fs::path folder = at.parent_path();; folder = folder.parent_path()) {
        if (parents && folder == *parents) {
            break;
        }
        if (lockHeld(folder / claimFileName)) {
            throw InputError(shortPath(out) + ": inside " + shortPath(folder) +
                             ", which another volmira-sim is writing into; wait for it or give "
                             "another --out");
        }
        if (!folder.has_relative_path()) {
            break;
        }
    }
    if (!fs::is_directory(at, error)) {
        return;
    }
    for (auto entry = fs::recursive_directory_iterator(
             at, fs::directory_options::skip_permission_denied, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        // The deepest folder a command claims lies five below another's
        // (a kept study's settings/LABEL/runs/airstrip-A/run-NN): no deeper
        // look, however large the tree under a careless --out.
        if (entry.depth() >= deepestClaimBelow) {
            entry.disable_recursion_pending();
        }
        if (entry->path().filename() == claimFileName && entry->path().parent_path() != at &&
            lockHeld(entry->path())) {
            throw InputError(shortPath(out) + ": holds " + shortPath(entry->path().parent_path()) +
                             ", which another volmira-sim is writing into; wait for it or give "
                             "another --out");
        }
    }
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

WorkFolder::WorkFolder(const fs::path& parent, std::string_view stem)
    : folder(freshFolder(parent, stem)) {}

WorkFolder::~WorkFolder() { removeFolderSoon(folder); }

void checkOtherOutput(const fs::path& file, const fs::path& out,
                      const std::vector<std::string_view>& writes,
                      const std::vector<fs::path>& inputs, std::string_view signature) {
    checkOutputFile(file);
    std::error_code error;
    for (const fs::path& input : inputs) {
        if (!input.empty() && fs::equivalent(file, input, error)) {
            throw InputError(shortPath(file) + ": an input of this command (" + shortPath(input) +
                             "), which it would write over; give another file");
        }
    }
    const std::optional<fs::path> place = placeInside(out, file);
    if (place &&
        std::find(writes.begin(), writes.end(), place->begin()->string()) != writes.end()) {
        throw InputError(shortPath(file) + ": a file this command writes in --out " +
                         shortPath(out) + "; give another file");
    }
    if (!fs::exists(fs::status(file, error))) {
        return;
    }
    std::string start(signature.size(), '\0');
    std::ifstream existing(file, std::ios::binary);
    existing.read(start.data(), static_cast<std::streamsize>(start.size()));
    if (!existing || start != signature) {
        throw InputError(shortPath(file) +
                         ": not written by volmira-sim, which would write over it; give a new "
                         "name or move it away");
    }
}

FolderClaim::FolderClaim(FolderClaim&& other) noexcept
    : handle(std::exchange(other.handle, -1)), out(std::move(other.out)),
      earlier(std::exchange(other.earlier, {})), moved(std::move(other.moved)) {}

FolderClaim::~FolderClaim() {
    if (!earlier.empty()) {
        std::error_code ignored;
        for (const std::string& name : moved) {
            if (fs::is_directory(fs::symlink_status(out / name, ignored))) {
                removeFolderSoon(out / name);
            } else {
                fs::remove(out / name, ignored);
            }
            fs::rename(earlier / name, out / name, ignored);
        }
        fs::remove_all(earlier, ignored);
    }
    if (handle >= 0) {
        unlockFile(handle);
    }
}

void FolderClaim::replaceEarlier() {
    if (!earlier.empty()) {
        removeFolderSoon(std::exchange(earlier, {}));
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
            throw InputError(shortPath(out) + ": holds " + shortPath(input) +
                             ", which this command reads and would write over; give another "
                             "--out");
        }
    }
    refuseHeldAround(out);
    std::error_code error;
    const fs::file_status claimFile = fs::symlink_status(out / claimFileName, error);
    if (fs::exists(claimFile) && !fs::is_regular_file(claimFile)) {
        throw InputError(shortPath(out / claimFileName) +
                         ": not a file volmira-sim wrote (a link, a folder or a device); remove "
                         "it or give another --out");
    }
    std::vector<std::string> replaced;
    if (fs::is_directory(out, error)) {
        const std::string commands = earlierCommands(out);
        const bool own = listed(commands, command);
        for (const std::string_view name : writes) {
            const fs::path place = out / name;
            if (!fs::exists(fs::symlink_status(place, error))) {
                continue;
            }
            if (!own) {
                throw InputError(shortPath(place) + ": not written by volmira-sim " +
                                 std::string(command) +
                                 ", which would write over it; give an empty --out or move it "
                                 "away");
            }
            // A folder of runs is replaced whole, so that fewer runs leave
            // none of more, and so is every file of the command's.
            if (fs::is_directory(fs::symlink_status(place, error))) {
                refuseForeignFiles(place, command);
            }
            replaced.emplace_back(name);
        }
    }
    fs::create_directories(out);
    const std::optional<long> handle = lockFile(out / claimFileName);
    if (!handle) {
        throw InputError(shortPath(out) + ": another volmira-sim is writing into it (it holds " +
                         std::string(claimFileName) + "); wait for it or give another --out");
    }
    FolderClaim claim(*handle);
    if (!listed(lockedText(*handle), command)) {
        appendLocked(*handle, std::string(command) + "\n");
    }
    // The work folder of a command that was killed goes: none can be in use,
    // the folder is claimed.
    std::vector<fs::path> leftWorkFolders;
    for (const fs::directory_entry& entry : fs::directory_iterator(out)) {
        const std::string name = entry.path().filename().string();
        for (const std::string_view stem : workFolderStems) {
            if (name.starts_with(std::string(stem) + "-") && entry.is_directory() &&
                !entry.is_symlink()) {
                leftWorkFolders.push_back(entry.path());
            }
        }
    }
    for (const fs::path& folder : leftWorkFolders) {
        removeFolderSoon(folder);
    }
    // What this command wrote here before waits aside, so that nothing of an
    // earlier run mixes with this one's, and none is lost to one cut short.
    claim.out = out;
    if (!replaced.empty()) {
        claim.earlier = freshFolder(out, earlierFolderStem);
        for (const std::string& name : replaced) {
            fs::rename(out / name, claim.earlier / name);
            claim.moved.push_back(name);
        }
    }
    nameHeldFolderForChildren(fs::weakly_canonical(fs::absolute(out)));
    return claim;
}

} // namespace sim
