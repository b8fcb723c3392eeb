// The one file that reads the parser's library (CLI11): the table of commands,
// the dispatch, and options.h's declarations put in the parser's terms. Parsed
// once, it is compiled and linted once.

#include "sim/commands/command_line.h"

#include "sim/checks/input_error.h"
#include "sim/checks/path_checks.h"
#include "sim/checks/short_text.h"
#include "sim/commands/command.h"
#include "sim/commands/shard_manifest.h"
#include "sim/commands/shared_options.h"
#include "sim/commands/version.h"
#include "sim/outputs/run_folder.h"
#include "sim/process/interruption.h"
#include "sim/process/plugin_loader.h"
#include "sim/soak/soak.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace sim {
namespace {

// The commands, in the order --help and an unknown command's message list
// them. No command at all is refused as bad usage, as CLI11 words it ("A
// subcommand is required"): there is no default command.
struct CommandRow {
    const char* name;
    const char* description;
    std::unique_ptr<Command> (*make)();
    bool (*available)(); // null: everywhere
};

const CommandRow commandTable[] = {
    {"run", "run one scenario", makeRunCommand, nullptr},
    {"replay", "replay a recording against today's plugin", makeReplayCommand, nullptr},
    {"sweep", "land many times at every airstrip", makeSweepCommand, nullptr},
    {"sensitivity", "the sweep once per setting: how far each guess moves the verdicts",
     makeSensitivityCommand, nullptr},
    {"band", "the sweep in many worlds, every studied guess drawn at once: how the verdicts spread",
     makeBandCommand, nullptr},
    {"soak", "random scenarios with faults, invariants checked every frame", makeSoakCommand,
     soakAvailable},
    // compare and calibrate: recordings from the game against the world.
    {"compare", "hold a recording against the world flown from its start", makeCompareCommand,
     nullptr},
    {"calibrate", "fit the world's landing guesses to recordings from the game",
     makeCalibrateCommand, calibrateAvailable},
    {"merge", "the folders of a sweep's, study's or band's shards (--shard K/N) into one's",
     makeMergeCommand, nullptr},
};

bool looksLikeOption(const std::string& word) {
    return word.size() > 1 && word[0] == '-' &&
           (word[1] == '-' || (word[1] >= 'a' && word[1] <= 'z') ||
            (word[1] >= 'A' && word[1] <= 'Z'));
}

// CLI11's own messages, refused as every other input.
InputError parseRefusal(const CLI::App& app, const CLI::ParseError& error) {
    std::string where = "volmira-sim";
    for (const CLI::App* command : app.get_subcommands()) {
        where += " " + command->get_name();
    }
    std::string what = error.what();
    // The parser's words for an option given twice, put in ours.
    if (const std::size_t at = what.find(": At Most 1 required"); at != std::string::npos) {
        what = what.substr(0, at) + ": given more than once";
    }
    return InputError(what + " (see " + where + " --help)");
}

// CLI11 names the first thing missing, not the thing that is wrong: an
// unknown command reads "A subcommand is required", an unknown option before
// a required argument "SCENARIO is required". Both are looked for first.
std::optional<std::string> unknownWord(CLI::App& app, int argc, char** argv) {
    if (argc < 2) {
        return std::nullopt;
    }
    const std::string first = argv[1];
    CLI::App* scope = &app;
    std::string where = "volmira-sim";
    if (!looksLikeOption(first)) {
        std::string commands;
        scope = nullptr;
        for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
            commands += (commands.empty() ? "" : ", ") + command->get_name();
            if (command->get_name() == first) {
                scope = command;
            }
        }
        if (scope == nullptr) {
            return "unknown command \"" + first + "\"; the commands are " + commands;
        }
        where += " " + first;
    }
    for (int index = scope == &app ? 1 : 2; index < argc; ++index) {
        const std::string word = argv[index];
        if (word == "--") {
            break;
        }
        if (looksLikeOption(word) &&
            scope->get_option_no_throw(word.substr(0, word.find('='))) == nullptr) {
            std::string message = "unknown option " + word;
            message.append(" (see ").append(where).append(" --help)");
            return message;
        }
    }
    return std::nullopt;
}

// What the command wrote, from its declaration: the files it lists that are there.
void listWritten(const Declaration& declared, const std::filesystem::path& out) {
    std::error_code error;
    for (const Written& written : declared.writes) {
        if (written.listed && std::filesystem::exists(out / written.name, error)) {
            std::printf("  %-16s %s\n", std::string(written.name).c_str(),
                        (out / written.name).string().c_str());
        }
    }
    for (const OtherOutput& other : declared.files) {
        std::printf("  %-16s %s\n", std::string(other.label).c_str(),
                    std::filesystem::absolute(other.file).string().c_str());
    }
}

// The one place a command's --out is checked, made absolute and claimed, its
// other outputs checked alike, and what it wrote listed; a shard's line noted
// beside what it wrote once it is done. `words`: the line after the program's name.
ExitStatus runDeclared(Command& command, const std::vector<std::string>& words) {
    Declaration declared = command.declare();
    declared.reads.push_back(declared.module);
    checkOutputFolder(declared.out);
    std::vector<std::string_view> names;
    for (const Written& written : declared.writes) {
        names.push_back(written.name);
    }
    const std::optional<Shard> shard = command.shard();
    if (shard) {
        names.push_back(shardManifestName);
    }
    for (const OtherOutput& other : declared.files) {
        checkOtherOutput(other.file, declared.out, names, declared.reads, other.signature);
    }
    if (!declared.module.empty()) {
        checkPlugin(declared.module);
    }
    const std::filesystem::path out = std::filesystem::absolute(declared.out);
    FolderClaim claim = claimOutputFolder(out, declared.command, names, declared.reads);
    // An earlier shard's record goes first: a shard stopped short leaves none.
    std::filesystem::remove(out / shardManifestName);
    const ExitStatus status = command.run(out);
    if (shard && status == ExitStatus::done) {
        writeShardManifest(out, {VOLMIRA_SIM_VERSION, std::string(declared.command),
                                 planWords({words.begin() + 1, words.end()}),
                                 inputsDigest(declared.reads), *shard, out.string()});
    }
    claim.replaceEarlier();
    if (status == ExitStatus::done || status == ExitStatus::outcome) {
        listWritten(declared, out);
    }
    return status;
}

// A command of the table, added to the parser.
struct AddedCommand {
    CLI::App* parser;
    std::unique_ptr<Command> command;
};

// The command the line chose, its options parsed into it; none when the line
// asked for --help or --version, which are answered here.
std::unique_ptr<Command> parseLine(int argc, char** argv) {
    CLI::App app("volmira-sim: runs the Volmira plugin against a simulated world");
    app.set_version_flag("--version", "volmira-sim " VOLMIRA_SIM_VERSION);
    app.require_subcommand(1);
    // Paths may start with '/': never read them as Windows-style options.
    app.allow_windows_style_options(false);
    std::vector<AddedCommand> commands;
    for (const CommandRow& row : commandTable) {
        if (row.available == nullptr || row.available()) {
            AddedCommand& added = commands.emplace_back(
                AddedCommand{app.add_subcommand(row.name, row.description), row.make()});
            Options options(*added.parser);
            added.command->addOptions(options);
        }
    }

    if (const std::optional<std::string> unknown = unknownWord(app, argc, argv)) {
        throw InputError(*unknown);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        app.exit(helpOrVersion);
        return nullptr;
    } catch (const CLI::ParseError& error) {
        throw parseRefusal(app, error);
    }
    // require_subcommand(1): exactly one of them was parsed.
    const CLI::App* chosen = app.get_subcommands().front();
    return std::move(std::find_if(commands.begin(), commands.end(), [&](const AddedCommand& added) {
                         return added.parser == chosen;
                     })->command);
}

ExitStatus parseAndRun(int argc, char** argv) {
    const std::unique_ptr<Command> command = parseLine(argc, argv);
    if (!command) {
        return ExitStatus::done;
    }
    return runDeclared(*command, std::vector<std::string>(argv + 1, argv + argc));
}

// volmira-sim merge --out DIR SHARD...: the shards' command, parsed again
// from the line they ran, declared and claimed as if it ran whole, merges them.
class MergeCommand final : public Command {
  public:
    void addOptions(Options& command) override {
        addOutFolder(command, out);
        command.add("SHARD", shards, "the --out of each shard of one command line, in any order")
            .required()
            .check(notEmpty());
    }

    Declaration declare() override {
        manifests = orderShards(shards);
        const ShardManifest& plan = manifests.front();
        for (const std::filesystem::path& shard : shards) {
            const std::filesystem::path place =
                std::filesystem::weakly_canonical(std::filesystem::absolute(shard))
                    .lexically_relative(
                        std::filesystem::weakly_canonical(std::filesystem::absolute(out)));
            if (!place.empty() && *place.begin() != "..") {
                throw InputError(shortPath(shard) + ": lies in the merge's --out " +
                                 shortPath(out) +
                                 ", which it would write over; give another --out");
            }
        }
        std::vector<std::string> words{"volmira-sim", plan.command};
        words.insert(words.end(), plan.line.begin(), plan.line.end());
        words.insert(words.end(), {"--out", out.string()});
        std::vector<char*> argv;
        argv.reserve(words.size());
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        shardsOf = parseLine(static_cast<int>(argv.size()), argv.data());
        Declaration declared = shardsOf->declare();
        std::vector<std::filesystem::path> reads = declared.reads;
        reads.push_back(declared.module);
        if (inputsDigest(reads) != plan.inputs) {
            throw InputError("the input files the shards' line names (" + joined(declared.reads) +
                             ") hold other bytes here than where the shards ran");
        }
        declared.reads.insert(declared.reads.end(), shards.begin(), shards.end());
        for (const Written& written : declared.writes) {
            writes.emplace_back(written.name);
        }
        return declared;
    }

    ExitStatus run(const std::filesystem::path& claimed) override {
        const ExitStatus status = shardsOf->merge(claimed, shards);
        std::vector<std::filesystem::path> written;
        written.reserve(writes.size());
        for (const std::string& name : writes) {
            written.push_back(claimed / name);
        }
        repointShardFolders(claimed, written, manifests);
        return status;
    }

  private:
    static std::string joined(const std::vector<std::filesystem::path>& files) {
        std::string text;
        for (const std::filesystem::path& file : files) {
            if (!file.empty()) {
                text += (text.empty() ? "" : ", ") + shortPath(file);
            }
        }
        return text;
    }

    std::filesystem::path out;
    std::vector<std::filesystem::path> shards;
    std::vector<ShardManifest> manifests;
    std::unique_ptr<Command> shardsOf;
    std::vector<std::string> writes; // the names the merge writes in its --out
};

// Every refusal and every stop is told here, and only here: one line.
ExitStatus told(ExitStatus status, const std::string& what) {
    std::fprintf(stderr, "volmira-sim: %s\n", shortText(oneLine(what), longestRefusal).c_str());
    return status;
}

} // namespace

ExitStatus runCommandLine(int argc, char** argv) {
    noteInterruptions();
    try {
        return parseAndRun(argc, argv);
    } catch (const Interrupted& stop) {
        return told(stop.signal == SIGTERM ? ExitStatus::terminated : ExitStatus::interrupted,
                    stop.what());
    } catch (const std::filesystem::filesystem_error& error) {
        // The library's text ("filesystem error: ...") put in our words.
        return told(ExitStatus::stopped, "stopped: cannot write " + shortPath(error.path1()) +
                                             ": " + error.code().message());
    } catch (const PluginError& error) {
        return told(ExitStatus::pluginNotLoaded, error.what());
    } catch (const InputError& error) {
        return told(ExitStatus::badInput, error.what());
    } catch (const std::exception& error) {
        // A run that did not finish (RunFailed), a write the system did not take.
        return told(ExitStatus::stopped, std::string("stopped: ") + error.what());
    } catch (...) {
        return told(ExitStatus::stopped, "stopped by an unknown failure");
    }
}

ExitStatus Command::merge(const std::filesystem::path& /*out*/,
                          const std::vector<std::filesystem::path>& /*shards*/) {
    throw InputError("this command does not split into shards");
}

std::unique_ptr<Command> makeMergeCommand() { return std::make_unique<MergeCommand>(); }

// How a command declares its options (options.h), in the parser's terms.
Option& Option::required() {
    option->required();
    return *this;
}

Option& Option::check(const ValueCheck& check) {
    // No description: --help shows the option's own words, not the check's.
    option->check(CLI::Validator(
        [refusal = check.refusal](std::string& value) { return refusal(value); }, "", check.name));
    return *this;
}

Option& Option::showDefault() {
    option->capture_default_str();
    return *this;
}

Option& Option::oneValueEach() {
    option->allow_extra_args(false);
    return *this;
}

template <class Value>
Option Options::add(const std::string& name, Value& value, const std::string& help) {
    return Option(command.add_option(name, value, help));
}

Option Options::flag(const std::string& name, bool& value, const std::string& help) {
    return Option(command.add_flag(name, value, help));
}

template Option Options::add(const std::string&, std::filesystem::path&, const std::string&);
template Option Options::add(const std::string&, std::vector<std::filesystem::path>&,
                             const std::string&);
template Option Options::add(const std::string&, std::string&, const std::string&);
template Option Options::add(const std::string&, std::vector<std::string>&, const std::string&);
template Option Options::add(const std::string&, std::optional<std::string>&, const std::string&);
template Option Options::add(const std::string&, int&, const std::string&);
template Option Options::add(const std::string&, std::vector<int>&, const std::string&);
template Option Options::add(const std::string&, std::uint64_t&, const std::string&);
template Option Options::add(const std::string&, double&, const std::string&);

} // namespace sim
