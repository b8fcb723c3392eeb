#pragma once
// Input a command cannot use: a path, a value on the command line, a file's
// contents. The message says which and why in one line; volmira-sim prints it
// and exits with 2 before anything is written.

#include <stdexcept>

namespace sim {

struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace sim
