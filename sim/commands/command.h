#pragma once
// One command of volmira-sim: the options it takes, what it reads and writes,
// and what it does with them. The table of commands and the one dispatch are
// in command_line.cpp; each command is a file of this folder.

#include "sim/checks/exit_status.h"
#include "sim/checks/shard.h"
#include "sim/commands/options.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace sim {

// A file or folder a command writes in its --out.
struct Written {
    std::string_view name;
    // Listed with its path once the command has run (the working files of a
    // run, such as Volmira.ini, are not).
    bool listed = true;
};

// A file a command writes outside its --out, given by its own option.
struct OtherOutput {
    std::string_view label; // the word it is listed by
    std::filesystem::path file;
    // The bytes every such file the tool writes starts with: a file that does
    // not was not written by the tool, and is not written over.
    std::string_view signature;
};

// What a command reads and writes, as it declares it once every input is
// checked. The dispatch claims `out` from it (sim/outputs/run_folder.h),
// checks `files` as outputs too, and prints what was written.
struct Declaration {
    std::string_view command;                 // the name .volmira-sim lists it by
    std::filesystem::path out;                // the folder it writes into
    std::vector<Written> writes;              // the names it writes or removes there
    std::vector<std::filesystem::path> reads; // its inputs, the modules it loads included
    // Files it writes outside the folder's names (run's --record).
    std::vector<OtherOutput> files;
    // The plugin module it loads instead of the one built in, if any: an
    // input too, and checked to load once everything else is.
    std::filesystem::path module;
};

class Command {
  public:
    Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    virtual ~Command() = default;

    // Declares the command's arguments and options on `command` (options.h),
    // the subcommand the table named; they are parsed into this object.
    virtual void addOptions(Options& command) = 0;
    // Checks every value and input of the parsed line and says what the
    // command will read and write; writes nothing. Input it cannot use is
    // refused by throwing InputError naming the file or option (PluginError
    // for a plugin that does not load).
    virtual Declaration declare() = 0;
    // Does what the line asks, writing into `out`, the declared folder made
    // absolute and claimed. A run that did not finish or a write the system
    // did not take stops it with an exception. A command never prints a
    // refusal itself, nor the list of what it wrote: the dispatch does.
    virtual ExitStatus run(const std::filesystem::path& out) = 0;

    // The part of the work the line asks for (--shard), once declared; none
    // for all of it. A shard's run writes its part, and the dispatch notes
    // the line beside it (shard.json) once it is done.
    virtual std::optional<Shard> shard() const { return std::nullopt; }
    // Writes into `out`, declared and claimed as for run(), what run() would
    // have written, from the folders of shards 1..N of this very line
    // (shards[k] the folder of shard k + 1), checked to belong together.
    // InputError for a command that does not split, or a shard's folder that
    // lacks its part.
    virtual ExitStatus merge(const std::filesystem::path& out,
                             const std::vector<std::filesystem::path>& shards);
};

std::unique_ptr<Command> makeRunCommand();
std::unique_ptr<Command> makeReplayCommand();
std::unique_ptr<Command> makeSweepCommand();
std::unique_ptr<Command> makeSensitivityCommand();
std::unique_ptr<Command> makeBandCommand();
std::unique_ptr<Command> makeSoakCommand();
std::unique_ptr<Command> makeCompareCommand();
std::unique_ptr<Command> makeCalibrateCommand();
std::unique_ptr<Command> makeMergeCommand();
// False where calibrate does not exist (Windows).
bool calibrateAvailable();

} // namespace sim
