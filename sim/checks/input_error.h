#pragma once
// Input a command cannot use: a path, a value on the command line, a file's
// contents. The message says which and why in one line. Every refusal is of
// this type; a kind a caller tells apart derives from it (a scenario's, a
// setting's, a recording's, and a plugin module that does not load, which has
// an exit status of its own). The dispatch (sim/commands/command_line.cpp) prints it and exits
// with 2, before anything is written.

#include <stdexcept>
#include <string>
#include <string_view>

namespace sim {

// `text` on one line whatever it holds: a newline, a NUL or another control
// character (in a name from a file or the command line) is written as \n,
// \0 or \xNN, so that it neither splits nor cuts the message.
std::string oneLine(std::string_view text);

struct InputError : std::runtime_error {
    explicit InputError(std::string_view what) : std::runtime_error(oneLine(what)) {}
};

} // namespace sim
