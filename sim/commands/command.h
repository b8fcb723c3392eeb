#pragma once
// One command of volmira-sim: the options it takes and what it does with
// them. The table of commands and the one dispatch are in command_line.cpp; each
// command is a file of this folder.

#include "sim/checks/exit_status.h"
#include "sim/commands/options.h"

#include <memory>

namespace sim {

class Command {
  public:
    Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    virtual ~Command() = default;

    // Declares the command's arguments and options on `command` (options.h),
    // the subcommand the table named; they are parsed into this object.
    virtual void addOptions(Options& command) = 0;
    // Does what the parsed line asks. Input it cannot use is refused by
    // throwing InputError naming the file or option (PluginError for a plugin
    // that does not load), before anything is written; a run that did not
    // finish or a write the system did not take stops it with an exception.
    // A command never prints a refusal itself: the dispatch does.
    virtual ExitStatus run() = 0;
};

std::unique_ptr<Command> makeRunCommand();
std::unique_ptr<Command> makeReplayCommand();
std::unique_ptr<Command> makeSweepCommand();
std::unique_ptr<Command> makeSensitivityCommand();
std::unique_ptr<Command> makeBandCommand();
std::unique_ptr<Command> makeSoakCommand();
std::unique_ptr<Command> makeCompareCommand();
std::unique_ptr<Command> makeCalibrateCommand();

} // namespace sim
