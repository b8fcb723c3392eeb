#include "sim/outputs/run_folder.h"

namespace sim {

void prepareRunFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (const char* name : {"Volmira.ini", "Volmira.log", "Volmira.vrec", "natives.trace",
                             "screen.txt", "track.csv", "summary.json", "flight.svg"}) {
        std::filesystem::remove(folder / name);
    }
}

} // namespace sim
