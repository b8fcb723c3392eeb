#include "sim/outputs/folder_removal.h"

#include <string>
#include <system_error>

namespace sim {

namespace {

// The path `folder` has once moved aside; `folder` itself when it has a
// leaving name already or cannot be moved.
std::filesystem::path moveAside(const std::filesystem::path& folder) {
    const std::string prefix = std::string(leavingFolderStem) + "-";
    if (folder.filename().string().starts_with(prefix)) {
        return folder;
    }
    for (int number = 1; number < 10'000; ++number) {
        const std::filesystem::path aside =
            folder.parent_path() / (prefix + std::to_string(number));
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, error))) {
            continue;
        }
        std::filesystem::rename(folder, aside, error);
        return error ? folder : aside;
    }
    return folder;
}

} // namespace

void removeFolderSoon(const std::filesystem::path& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(folder, error))) {
        removeMovedFolder(moveAside(folder));
    }
}

} // namespace sim
