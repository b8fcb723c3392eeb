/*
 * Removes the moved-aside folder before returning, ignoring any error.
 */
#include "sim/outputs/folder_removal.h"

namespace sim {

void removeMovedFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace sim
