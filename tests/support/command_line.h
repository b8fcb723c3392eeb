#pragma once
// volmira-sim's command line run in the test's own process, as main runs it.

#include "sim/checks/exit_status.h"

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

} // namespace testing_support
