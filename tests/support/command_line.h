#pragma once
// volmira-sim's command line run in the test's own process, as main runs it.

#include "sim/checks/exit_status.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct Ended {
    sim::ExitStatus status;
    std::string out;  // standard output
    std::string said; // standard error
};

// `arguments` after the program's name.
Ended runVolmiraSim(std::vector<std::string> arguments);

// What a command said without AddressSanitizer's runtime note, given once a
// process, that it follows fibre switches only as far as they are announced
// (they are): the runtime's words, not the program's.
std::string withoutFibreNote(std::string said);

// Every path under `folder` with the bytes of each file (empty for a folder):
// what a command must leave as it was.
std::map<std::string, std::string> contentsOf(const std::filesystem::path& folder);

// Waits up to a minute for the work folders a command moved aside in `folder`
// (sim/outputs/folder_removal.h) to be removed by the process it left removing
// them; whether they are gone.
bool leftFoldersRemoved(const std::filesystem::path& folder);

} // namespace testing_support
